// ncursesw behind the Terminal interface. The console's cells are copied into
// ncurses' screen only for rows that changed; doupdate then sends the difference.
// The program keeps the normal screen (no alternate screen), so the last screen stays
// visible after it ends, as on the PC.
#include "curses_terminal.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <term.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

#include "cp437.h"
#include "failure.h"
#include "key_texts.h"
#include "termination_signals.h"

namespace karvello {
namespace {

// DOS colour numbers 0 to 7 in curses terms: DOS puts blue at 1 and red at 4.
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// The colours of typed entries (red on light grey), which get colour pair 0.
constexpr int kEchoForeground = 4;
constexpr int kEchoBackground = 7;

constexpr const char* kTooSmallNotice = "Karvello needs at least 80 x 25";

// Terminal-library key codes and the PC scan code each stands for.
std::map<std::uint32_t, unsigned char> pcKeyCodes() {
  std::map<std::uint32_t, unsigned char> codes = {
      {KEY_HOME, keys::kHome},   {KEY_UP, keys::kUp},         {KEY_PPAGE, keys::kPageUp},
      {KEY_LEFT, keys::kLeft},   {KEY_RIGHT, keys::kRight},   {KEY_END, keys::kEnd},
      {KEY_DOWN, keys::kDown},   {KEY_NPAGE, keys::kPageDown}, {KEY_IC, keys::kInsert},
      {KEY_DC, keys::kDelete},   {KEY_F(11), keys::kF11},     {KEY_F(12), keys::kF12},
      {KEY_ENTER, kKeyCodeEnter}, {KEY_BACKSPACE, kKeyCodeBackspace},
  };
  for (int n = 1; n <= 10; ++n) codes[KEY_F(n)] = static_cast<unsigned char>(keys::kF1 + n - 1);
  // Ctrl with a cursor key has no fixed curses code; terminfo names its sequence.
  const std::pair<const char*, unsigned char> controlKeys[] = {
      {"kLFT5", keys::kCtrlLeft}, {"kRIT5", keys::kCtrlRight}, {"kEND5", keys::kCtrlEnd},
      {"kNXT5", keys::kCtrlPageDown}, {"kHOM5", keys::kCtrlHome}};
  for (const auto& [name, scanCode] : controlKeys) {
    const char* sequence = tigetstr(name);
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
    const int code = key_defined(sequence);
    if (code > 0) codes[static_cast<std::uint32_t>(code)] = scanCode;
  }
  return codes;
}

// Box-drawing and block shapes for terminals without a UTF-8 locale.
chtype fallbackGlyph(unsigned char code) {
  switch (code) {
    case 179: case 186: return ACS_VLINE;
    case 196: case 205: return ACS_HLINE;
    case 218: case 201: case 213: case 214: return ACS_ULCORNER;
    case 191: case 187: case 184: case 183: return ACS_URCORNER;
    case 192: case 200: case 212: case 211: return ACS_LLCORNER;
    case 217: case 188: case 190: case 189: return ACS_LRCORNER;
    case 195: case 199: case 204: case 198: return ACS_LTEE;
    case 180: case 182: case 185: case 181: return ACS_RTEE;
    case 194: case 209: case 203: case 210: return ACS_TTEE;
    case 193: case 207: case 202: case 208: return ACS_BTEE;
    case 197: case 206: case 215: case 216: return ACS_PLUS;
    case 176: case 177: case 178: return ACS_CKBOARD;
    case 219: case 220: case 221: case 222: case 223: return ACS_BLOCK;
    default: break;
  }
  if (code >= 32 && code < 127) return code;
  if (code == 0 || code == 255) return ' ';
  return '?';
}

// A terminfo string capability, or nullptr when the terminal has none.
const char* capability(const char* name) {
  const char* value = tigetstr(name);
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

void writeToTerminal(const char* bytes) {
  if (bytes == nullptr) return;
  for (std::size_t length = std::strlen(bytes); length > 0;) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

// ncurses switches to the alternate screen as it starts and back as it ends, which
// would take Karvello's last screen away. Flush its start, switch straight back, and
// have it repaint the normal screen from scratch.
void leaveAlternateScreen() {
  doupdate();
  writeToTerminal(capability("rmcup"));
  clearok(curscr, TRUE);
}

// A stop (SIGTSTP) is taken at the next key wait, where the terminal can be handed
// back cleanly; ncurses' own handler would come back on the alternate screen.
volatile sig_atomic_t stopRequested = 0;

void onStopRequest(int) { stopRequested = 1; }

void installStopHandler() {
  struct sigaction action {};
  action.sa_handler = onStopRequest;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
}

// ncurses returns the terminal to colour pair 0 after every update. Making pair 0
// the red on grey that every entry is echoed in lets a typed character cost one byte
// instead of a colour change there and back.
void useEchoColoursAsDefault() {
  assume_default_colors(kCursesColour[kEchoForeground], kCursesColour[kEchoBackground]);
}

bool localeIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

bool noColourWanted() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && value[0] != '\0';
}

}  // namespace

CursesTerminal::CursesTerminal() : decoder_({}) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw TerminalUnavailable("standard input and output must be a terminal");
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    const char* type = std::getenv("TERM");
    throw TerminalUnavailable(std::string("unknown terminal type '") + (type ? type : "") + "'");
  }
  if (capability("cup") == nullptr)
    throw TerminalUnavailable("this terminal type cannot position the cursor");
  del_curterm(cur_term);

  installTerminationSignals();
  installStopHandler();  // before newterm, so ncurses leaves SIGTSTP alone
  if (newterm(nullptr, stdout, stdin) == nullptr) throw TerminalUnavailable("cannot start the terminal");
  leaveAlternateScreen();

  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  // ncurses has already taken a user's ESCDELAY; without one, a lone Esc is told from
  // the start of a key sequence after 25 ms instead of ncurses' full second.
  if (const char* delay = std::getenv("ESCDELAY"); delay == nullptr || delay[0] == '\0') set_escdelay(25);
  curs_set(0);
  decoder_ = KeyDecoder(pcKeyCodes());

  utf8_ = localeIsUtf8();
  colour_ = has_colors() && !noColourWanted();
  if (colour_) {
    start_color();
    useEchoColoursAsDefault();
    sixteenColours_ = COLORS >= 16 && COLOR_PAIRS > 8 * 16;
    const int foregrounds = sixteenColours_ ? 16 : 8;
    for (int background = 0; background < 8; ++background)
      for (int foreground = 0; foreground < foregrounds; ++foreground)
        init_pair(static_cast<short>(colourPair(foreground, background)),
                  static_cast<short>(kCursesColour[foreground % 8] + (foreground >= 8 ? 8 : 0)),
                  kCursesColour[background]);
  }
  tooSmall_ = LINES < kScreenRows || COLS < kScreenColumns;
}

CursesTerminal::~CursesTerminal() {
  curs_set(1);
  handBack();
  // Leaving the alternate screen once more restores the cursor to where it stood
  // before Karvello started; put it below the screen instead, as a PC would.
  const char* address = capability("cup");
  if (address != nullptr) writeToTerminal(tiparm(address, LINES - 1, 0));
}

int CursesTerminal::colourPair(int foreground, int background) const {
  return 1 + background * (sixteenColours_ ? 16 : 8) + (sixteenColours_ ? foreground : foreground % 8);
}

unsigned CursesTerminal::attributes(unsigned char cellAttribute) const {
  const int foreground = cellAttribute & 15;
  const int background = (cellAttribute >> 4) & 7;
  if (!colour_) {
    // Monochrome (NO_COLOR, or a terminal without colours): dark text on a light
    // background (the grey work area, the cyan menu bars) shows in reverse video; red,
    // yellow and white, which mark hot letters, entries, messages and the red title
    // bar, show bold. Light cyan stays plain: it is row 2's ordinary text.
    const bool lightBackground = background == 2 || background == 3 || background == 6 || background == 7;
    const bool eyeCatching = foreground % 8 == 4 || foreground % 8 == 6 || foreground == 15 || background == 4;
    unsigned result = A_NORMAL;
    if (lightBackground) result |= A_REVERSE;
    if (eyeCatching) result |= A_BOLD;
    return result;
  }
  if (foreground == kEchoForeground && background == kEchoBackground) return A_NORMAL;
  unsigned result = static_cast<unsigned>(COLOR_PAIR(colourPair(foreground, background)));
  if (!sixteenColours_ && foreground >= 8) result |= A_BOLD;
  return result;
}

void CursesTerminal::drawRow(int row, int firstColumn, int lastColumn) {
  for (int column = firstColumn; column <= lastColumn; ++column) {
    const Cell& cell = cells_->at(row, column);
    const unsigned attrs = attributes(cell.attribute);
    if (utf8_) {
      const wchar_t glyph[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.character)), L'\0'};
      cchar_t wide;
      setcchar(&wide, glyph, attrs & ~A_COLOR, static_cast<short>(PAIR_NUMBER(attrs)), nullptr);
      mvwadd_wch(stdscr, row - 1, column - 1, &wide);
    } else {
      mvwaddch(stdscr, row - 1, column - 1, fallbackGlyph(cell.character) | attrs);
    }
  }
}

void CursesTerminal::drawBorder() {
  const unsigned attrs = attributes(static_cast<unsigned char>((border_ % 8) * 16));
  for (int y = 0; y < LINES; ++y)
    for (int x = (y < kScreenRows ? kScreenColumns : 0); x < COLS; ++x) mvwaddch(stdscr, y, x, ' ' | attrs);
}

void CursesTerminal::placeCursor() {
  if (cursorVisible_) {
    wmove(stdscr, cursorRow_ - 1, std::min(cursorColumn_, kScreenColumns) - 1);
    curs_set(1);
  } else {
    curs_set(0);
  }
}

void CursesTerminal::show(const ScreenView& view) {
  cells_ = &view.cells;
  cursorRow_ = view.cursorRow;
  cursorColumn_ = view.cursorColumn;
  cursorVisible_ = view.cursorVisible;
  requestedBorder_ = view.border;
  if (tooSmall_) return;  // the notice stays until the terminal is large enough
  if (view.border != border_) {
    border_ = view.border;
    drawBorder();
  }
  for (int row = 1; row <= kScreenRows; ++row) {
    const CellGrid::ColumnSpan changed = view.cells.changedColumns(row);
    if (changed.first <= changed.last) drawRow(row, changed.first, changed.last);
  }
  view.cells.clearChanges();
  placeCursor();
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::handleResize() {
  tooSmall_ = LINES < kScreenRows || COLS < kScreenColumns;
  werase(stdscr);
  if (tooSmall_) {
    curs_set(0);
    mvwaddnstr(stdscr, 0, 0, kTooSmallNotice, COLS);
    wnoutrefresh(stdscr);
    doupdate();
    return;
  }
  clearok(stdscr, TRUE);
  if (cells_ == nullptr) return;
  cells_->markAllChanged();
  border_ = -1;
  show(ScreenView{*cells_, cursorRow_, cursorColumn_, cursorVisible_, requestedBorder_});
}

void CursesTerminal::handBack() {
  // With the terminal's own colours as pair 0 again, endwin leaves them in place and
  // does not blank the bottom row.
  if (colour_) use_default_colors();
  endwin();
}

void CursesTerminal::suspend() {
  stopRequested = 0;
  handBack();
  signal(SIGTSTP, SIG_DFL);
  ::raise(SIGTSTP);  // stops here until SIGCONT; in an orphaned process group it returns at once
  installStopHandler();
  if (colour_) useEchoColoursAsDefault();
  leaveAlternateScreen();  // the first update after endwin enters the alternate screen again
  handleResize();          // the terminal may have changed size or content meanwhile
}

// Waits for the keyboard, a termination signal or, when given, another descriptor;
// true when that one is ready.
bool CursesTerminal::waitForInput(int other, short events) {
  pollfd sources[3] = {{STDIN_FILENO, POLLIN, 0}, {terminationWakeFd(), POLLIN, 0}, {other, events, 0}};
  const int ready = ::poll(sources, 3, -1);  // poll passes over a negative descriptor
  if (ready < 0) return false;  // a signal: resize, stop and continue, or termination
  if (sources[0].revents & (POLLHUP | POLLERR | POLLNVAL)) throw ProgramEnd{128 + 1};
  if (sources[2].revents != 0) return true;
  // Input that ncurses cannot turn into a key over and over means the terminal is gone.
  if (++unansweredWakes_ > 100) throw ProgramEnd{128 + 1};
  return false;
}

bool CursesTerminal::waitBeside(int fd, short events) {
  if (const int signalNumber = pendingTerminationSignal()) throw ProgramEnd{128 + signalNumber};
  return waitForInput(fd, events);
}

std::string CursesTerminal::readKey(bool wait) {
  for (;;) {
    if (const int signalNumber = pendingTerminationSignal()) throw ProgramEnd{128 + signalNumber};
    if (stopRequested) suspend();
    if (!pending_.empty()) {
      std::string key = std::move(pending_.front());
      pending_.pop_front();
      return key;
    }
    wint_t input = 0;
    const int status = wget_wch(stdscr, &input);
    if (status == ERR) {
      if (decoder_.holdsEscape()) {
        for (auto& key : decoder_.escapeTimedOut().keys) pending_.push_back(std::move(key));
        continue;
      }
      if (!wait) return {};
      waitForInput();
      continue;
    }
    unansweredWakes_ = 0;
    if (status == KEY_CODE_YES && input == KEY_RESIZE) {
      handleResize();
      continue;
    }
    DecodedKeys decoded = decoder_.feed(KeyInput{status == KEY_CODE_YES, static_cast<std::uint32_t>(input)});
    if (decoded.beep) beep();
    for (auto& key : decoded.keys) pending_.push_back(std::move(key));
  }
}

void CursesTerminal::beep() { ::beep(); }

}  // namespace karvello

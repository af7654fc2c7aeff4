// The screen table and the dispatch loop. A failure anywhere unwinds to here; a
// printout it cut short is released, and the error screen takes over.
#include "dispatch.h"

#include "console/failure.h"
#include "error_trap.h"
#include "load/cartridge_entry.h"
#include "load/load_adjustment.h"
#include "load/load_report_printout.h"
#include "load/report_screen.h"
#include "main_menu.h"
#include "screen_frame.h"

namespace karvello {
namespace {

Screen runScreen(Screen screen, Console& console) {
  switch (screen) {
    case Screen::MainScreen: return drawMainScreen(console);
    case Screen::MainMenu: return runMainMenu(console);
    case Screen::ErrorScreen: return showErrorScreen(console);
    case Screen::CartridgeEntry: return runCartridgeEntry(console);
    case Screen::Report: return showReport(console);
    case Screen::LoadAdjustment: return adjustLoad(console);
    case Screen::PrintLoadReport: return printLoadReport(console);
  }
  return Screen::MainMenu;
}

}  // namespace

int runKarvello(Console& console, Screen first) {
  screenFrame();  // the frame strings are built before the first screen
  Screen next = first;
  for (;;) {
    try {
      next = runScreen(next, console);
    } catch (const Failure&) {
      console.abandonPrintout();
      next = Screen::ErrorScreen;
    } catch (const ProgramEnd& end) {
      return end.status;
    }
  }
}

}  // namespace karvello

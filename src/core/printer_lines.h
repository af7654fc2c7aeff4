// The printer's line rules: the printer column, the 80-column wrap, the fit rule and the
// CR LF line end, with texts, numbers in the bare form and numeric pictures. Bytes go to
// a sink unchanged (control codes such as ESC G and SO pass through); where they go,
// and how the program waits for the printer meanwhile, is the sink's.
#pragma once

#include <cstddef>
#include <string_view>

namespace karvello {

class PrinterLines {
 public:
  class Sink {
   public:
    // A run of bytes; runs end at each line end, so a port sees whole lines.
    virtual void deliver(std::string_view bytes) = 0;
    // A line end (its CR LF already delivered): where a port delivers what it queued.
    virtual void lineEnded() = 0;

   protected:
    ~Sink() = default;
  };

  explicit PrinterLines(Sink& sink) : sink_(sink) {}

  void text(std::string_view text);
  void line(std::string_view text = {});
  void number(float value);
  void picture(std::string_view picture, float value);
  void spaces(int count);

 private:
  void send(std::string_view bytes);
  void lineEnd();
  void fitRule(std::size_t length);

  Sink& sink_;
  int column_ = 0;
};

}  // namespace karvello

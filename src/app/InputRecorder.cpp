/*
 * Writes a run's input as text lines: Open puts down the header, then frame times and pointer
 * events follow until End and Close. Write errors do not interrupt the run; they collect in
 * failed_, which Close reports.
 */
#include "app/InputRecorder.h"

namespace app {

InputRecorder::~InputRecorder() { Close(); }

bool InputRecorder::Open(const std::string& path, const Header& header, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "--record: cannot write " + path;
        return false;
    }
    Line("# tidyhouse input");
    Line(FormatSizeLine(header.width, header.height));
    Line(FormatSeedLine(header.seed));
    Line(FormatSettingsLine(header.settings));
    Line(FormatAutoCloseLine(header.autoClose));
    fixedStep_ = header.step.has_value();
    // With a fixed step this one line stands in for the line per frame that FrameTime would write.
    if (fixedStep_) Line(FormatStepLine(*header.step));
    return true;
}

void InputRecorder::Line(const std::string& text) {
    if (!file_) return;
    // Flushing each line keeps what was recorded so far if the program dies.
    if (std::fprintf(file_, "%s\n", text.c_str()) < 0 || std::fflush(file_) != 0) failed_ = true;
}

void InputRecorder::FrameTime(std::uint64_t frame, float dt) {
    if (!fixedStep_) Line(FormatFrameTimeLine(frame, dt));
}

void InputRecorder::Add(const TimedPointer& p) { Line(FormatPointerLine(p)); }

void InputRecorder::End(std::uint64_t lastFrame) { Line(FormatEndLine(lastFrame)); }

bool InputRecorder::Close() {
    // A repeated call, such as the destructor's, closes nothing twice and gives the same result.
    if (!file_) return !failed_;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace app

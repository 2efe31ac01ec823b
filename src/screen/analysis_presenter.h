// The designer's screen as the watcher of its analyses: the working notice, the results
// box or the message of a design that cannot be analysed, and after each trial of a run
// the form's values and the progress mark. Without a console it shows nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "evaluation/analysis_observer.h"
#include "model/design.h"
#include "platform/text_screen.h"
#include "program/tvx.h"
#include "screen/results_box.h"

namespace tvx {

class AnalysisPresenter final : public RunObserver {
  public:
    enum class Pace {
        eachAnalysis,  // every analysis drawn as it ends
        // A run of many trials: an optimisation's results box and progress mark are
        // drawn when the screen is next used (presented, read or drawn on), so a run
        // formats them as often as the terminal shows them, not once per trial.
        run,
    };

    explicit AnalysisPresenter(Tvx& tvx, Pace pace = Pace::eachAnalysis);

    void analysing(const Showing& showing) override;
    void analysed(AnalysisOutcome outcome, const Showing& showing) override;
    std::string pendingKey() override;
    void trialDone(const TrialProgress& progress) override;

  private:
    bool drawing() const;
    void deferFigures();
    void moveProgressMark(const TrialProgress& progress);

    Tvx& tvx_;
    Pace pace_;
    // What the deferred drawings draw: copies, since the records move on.
    int figuresText_ = 0;
    int figuresData_ = 0;
    int figuresBackground_ = 0;
    Results figures_;
    // The marks moved since the screen last drew them, one per column, in the order
    // they moved (the last one leaves the cursor and colour as drawing at once would).
    struct Mark {
        int column = 0;
        int colour = 0;
        std::uint8_t code = 0;
    };
    std::array<Mark, kElementSlots> marks_{};
    int markCount_ = 0;
    // Last: a drawing still pending when the presenter goes is drawn before the copies go.
    DeferredDrawing figuresDrawing_;
    DeferredDrawing markDrawing_;
};

// The presenter the program's runs report to: the one a run installed in the console,
// else one drawing each analysis as it ends.
class RunPresenterScope {
  public:
    // Installs a run-paced presenter for as long as the scope lasts (none without a
    // console, or when one is installed already).
    explicit RunPresenterScope(Tvx& tvx);
    RunPresenterScope(const RunPresenterScope&) = delete;
    RunPresenterScope& operator=(const RunPresenterScope&) = delete;
    ~RunPresenterScope();

  private:
    Tvx& tvx_;
    std::unique_ptr<AnalysisPresenter> presenter_;
};

}  // namespace tvx

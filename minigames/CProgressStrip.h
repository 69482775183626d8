#pragma once
#include <string>
#include <vector>

#include "app/CPoint.h"
#include "ui/CClickableImage.h"

// The strip at the top of a minigame: a picture a step, numbered from 1,
// and over a step passed without its point a red disc, so the strip shows
// what was missed rather than ticking it. In a practice game it also says
// so under it, and rings in gold the steps missed before; a practice of the
// missed items alone shows a row of those items instead of the picture.
class CProgressStrip {
public:
    static constexpr int kMostSteps = 16;

    CProgressStrip() = default;
    ~CProgressStrip() { Unload(); }
    CProgressStrip(const CProgressStrip&) = delete;
    CProgressStrip& operator=(const CProgressStrip&) = delete;

    // pattern: the printf pattern of the strip's pictures.
    void Load(const char* pattern);
    void Unload();
    // Replaces the strip with its picture number n.
    void Set(int n);
    int Get() const { return shown; }
    // Step `step` (from 0) of a strip of `steps` was passed without its point.
    void MissStep(int step, int steps);
    bool IsStepMissed(int step) const { return step >= 0 && step < kMostSteps && missed[step]; }
    // Where a step stands on the view: the steps are 40 pixels apart about
    // the middle.
    CPoint StepAt(int step) const { return StepAt(step, steps); }
    // The same on a strip of `stripSteps` steps.
    CPoint StepAt(int step, int stripSteps) const;
    // How many steps the strip has, once a miss has told it (0 before).
    int Steps() const { return steps; }
    int Middle() const { return middleX; }
    void Place(int width);
    void Draw();

    // A practice game: the words under the strip, and the steps `ringed` of
    // a strip of `ringedOf` steps in gold (none for a practice of items).
    void StartPractice(const std::vector<int>& ringed, int ringedOf);
    bool IsPractice() const { return practice; }
    const std::vector<int>& Ringed() const { return ringed; }
    // The practice plays only `count` items: the strip becomes a row of
    // them, the ones done filled in, the one under way ringed.
    void ShowItems(int count);
    int Items() const { return items; }
    void SetItemsDone(int done) { itemsDone = done; }
    int ItemsDone() const { return itemsDone; }

private:
    void DrawItems() const;
    void DrawPractice() const;

    const char* pattern = nullptr;
    CClickableImage* image = nullptr;
    CClickableImage* missedImage = nullptr;  // "strip_missed.png"
    int shown = 0;
    bool missed[kMostSteps] = {};
    int steps = 0;  // the steps of the strip a step was missed on
    int middleX = 0;

    bool practice = false;
    std::vector<int> ringed;
    int ringedOf = 0;
    std::string practiceWords;  // Latin-1, as the bitmap font draws it
    int practiceWordsWidth = 0;
    int items = 0;  // 0: the strip's own pictures
    int itemsDone = 0;
};

#pragma once
#include <vector>

#include "app/CPoint.h"
#include "minigames/CMinigameController.h"
#include "minigames/CAbstractMinigame.h"
#include "minigames/CMinigameFlow.h"
#include "minigames/CMinigameShell.h"
#include "minigames/dentist/AnsweringMachine.h"

// The answering-machine lesson: the learner first explores the machine's
// ten keys and hears what each does, then presses, in seven steps, the key
// that each spoken instruction asks for. A step pressed right the first
// time earns its point; a look at the instructions costs nothing.
class CMinigame1_1 : public CAbstractMinigame {
public:
    static constexpr int kMaximum = AnsweringMachine::kStepCount;

    CMinigame1_1(CModel* model, MinigameType type);

    void Unload() { CMinigameFlow<CMinigame1_1>::Unload(*this); }
    static bool closeEnough(CPoint a, CPoint b);

    const CMinigameShell& Shell() const { return shell; }
    CPoint GetKeyLocation(int key) const { return buttonLocations[key]; }
    int GetStep() const { return step; }
    // The step of the lesson (its place in the table) that comes k-th, and
    // how many come: seven, or in practice those missed.
    int GetAsked(int k) const { return order[k]; }
    int GetStepCount() const { return count; }
    int GetSelectedButton() const { return selectedButton; }
    bool IsStepFailed() const { return stepFailed; }

private:
    friend class CMinigameFlow<CMinigame1_1>;
    void Start();
    void Stop() {}
    void Place(int width, int height);
    void DrawOnSheet(int, int) { shell.crosshairs->Draw(); }
    void DrawPlay(int width, int height);
    Verdict Judge(CPoint point);
    // No review: each step is judged as it is pressed, its cross at once.
    bool Finished() const { return step >= count; }
    // Practice: the steps not pressed right at once, by their place in the table.
    std::vector<int> MissedItems() const;
    int PlayOnly(const std::vector<int>& items);
    int ItemsDone() const { return step; }
    void OnSheetClick(CPoint point);
    void OnPlayStart();
    void OnInstructions();
    void OnResume() { selectedButton = -1; }
    void OnHelp() { messagePlayed = false; }
    bool OnPlayMove(CPoint point) const;
    bool OnSheetMove(CPoint point) const { return OnPlayMove(point); }

    CMinigameShell shell;
    CPoint buttonLocations[AnsweringMachine::kKeyCount];
    int selectedButton = -1;
    int step = 0;
    int order[AnsweringMachine::kStepCount] = {};  // the steps in the order they come
    bool missed[AnsweringMachine::kStepCount] = {};  // by the order they came
    int count = AnsweringMachine::kStepCount;
    bool messagePlayed = false;
    bool stepFailed = false;
};

using CMinigame1_1Controller = CMinigameController<CMinigame1_1>;

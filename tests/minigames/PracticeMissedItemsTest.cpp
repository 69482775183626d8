// Practising one's mistakes: after a game with misses, the panel's practice
// button plays again only the items missed, where a minigame's items are
// judged each on its own (receipts, signs, calls), and the whole game where
// they are not (the fax cover sheet). Practice is judged as the game was,
// and leaves the saved profile and history as they were, byte for byte.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "minigames/dentist/CMinigame1_4.h"
#include "minigames/dentist/CMinigame1_8.h"
#include "minigames/grocery/CMinigame3_5.h"
#include "minigames/pizzeria/CMinigame2_3.h"
#include "support/MinigameFixture.h"
#include "support/WavWriter.h"

namespace {

// A game seeded from this number whatever the suite's seed, which comes back after.
class SeededPractice : public MinigameFixture {
protected:
    SeededPractice(int width, int height, const char* gameSeed) : MinigameFixture(width, height), seed(gameSeed) {}

    void SetUp() override {
        const char* suiteSeed = std::getenv("ZELK_SEED");
        hadSeed = suiteSeed != nullptr;
        keptSeed = hadSeed ? suiteSeed : "";
        setenv("ZELK_SEED", seed, 1);
        MinigameFixture::SetUp();
    }
    void TearDown() override {
        MinigameFixture::TearDown();
        if (hadSeed) {
            setenv("ZELK_SEED", keptSeed.c_str(), 1);
        } else {
            unsetenv("ZELK_SEED");
        }
    }

    // The panel of the game just played, finished and saved; then what was
    // saved is kept to compare with after practice.
    void KeepWhatWasSaved() {
        ASSERT_TRUE(FinishPanel());
        profile = folder.Read("Profiles/Ana.txt");
        history = folder.Read("Profiles/Ana.txt.history");
        ASSERT_FALSE(profile.empty());
        ASSERT_FALSE(history.empty());
    }
    void PressPractice() {
        ASSERT_TRUE(Shell().resultsPanel->PracticeOffered());
        const CPoint at = Shell().resultsPanel->GetPracticeButton()->GetPosition();
        Click(at.x, at.y);
        Step();
        ASSERT_TRUE(model->IsPractising());
        ASSERT_TRUE(InMinigame());
    }
    // The practice's panel: it offers no practice of its own, and a click
    // on it (which saves, as always) changes nothing on disk.
    void ExpectNothingSavedChanged() {
        ASSERT_TRUE(FinishPanel());
        EXPECT_FALSE(Shell().resultsPanel->PracticeOffered());
        Click(viewW / 2, viewH / 2);
        EXPECT_EQ(folder.Read("Profiles/Ana.txt"), profile);
        EXPECT_EQ(folder.Read("Profiles/Ana.txt.history"), history);
    }

    const char* seed;
    bool hadSeed = false;
    std::string keptSeed;
    std::string profile, history;
};

// --- The receipts (grocery): only the receipts misread come back ---

class ReceiptPractice : public SeededPractice {
protected:
    static constexpr int kW = 1366;
    static constexpr int kH = 768;
    ReceiptPractice() : SeededPractice(kW, kH, "2026") {}

    void Pictures() override {
        using namespace Receipts;
        CornerButtonPictures();
        for (int r = 0; r < kReceiptCount; ++r) {
            folder.AddPicture(kReceipts[r].right, 512, 256, 0xF0E020FF);
            folder.AddPicture(kReceipts[r].wrong, 512, 256, 0x804020FF);
            folder.AddPicture("receipt" + std::to_string(r + 1) + ".png", 512, 1024, 0x2040E0FF);
        }
        folder.MakeFolder("Sounds");
        WriteToneWav(folder.File("Sounds/error.mp3"), 1500);
    }
    void SetUp() override {
        SeededPractice::SetUp();
        game = Open<CMinigame3_5>(MINIGAME_3_5, 1);
    }
    // The receipt on the counter, by the date it prints.
    std::string Date() const { return Receipts::kReceipts[game->GetAsked(game->GetReceipt())].date; }
    void Answer(bool right) {
        const CPoint at = right ? game->GetRightAmount() : game->GetWrongAmount();
        Click(at.x, at.y);
        Step();
        if (!right) WaitOutTheWrongAnswer();
    }
    // A game in which the receipts of those dates are misread.
    void PlayMissing(const std::vector<std::string>& dates) {
        StartPlay();
        while (game->GetReceipt() < game->GetReceiptCount()) {
            const std::string date = Date();
            Answer(std::find(dates.begin(), dates.end(), date) == dates.end());
        }
    }

    CMinigame3_5* game = nullptr;
};

TEST_F(ReceiptPractice, OnlyTheTwoReceiptsMisreadComeBackJudgedAsBefore) {
    PlayMissing({"2012-03-15", "2012-03-17"});
    ASSERT_EQ(Shell().phase, PhaseReview);
    PressPlay();
    EXPECT_EQ(Points(), 3);
    ASSERT_NO_FATAL_FAILURE(KeepWhatWasSaved());
    EXPECT_NE(history.find("\t3_5\t3\t5\n"), std::string::npos) << history;

    ASSERT_NO_FATAL_FAILURE(PressPractice());
    EXPECT_EQ(model->PracticeItems(), (std::vector<int>{1, 3}));
    ASSERT_EQ(game->GetReceiptCount(), 2);
    EXPECT_EQ(Shell().strip.Items(), 2) << "the strip shows the two receipts only";
    StartPlay();
    ASSERT_EQ(Shell().phase, PhasePlay);
    // The first comes as it came in the game (the second of the five), the other after it.
    EXPECT_EQ(Date(), "2012-03-15");
    const CPoint wrong = game->GetWrongAmount();
    Click(wrong.x, wrong.y);
    EXPECT_TRUE(Shell().IsWrongSignShown());
    EXPECT_EQ(model->CurrentSoundName(), "error.mp3");
    WaitOutTheWrongAnswer();
    EXPECT_EQ(Shell().strip.ItemsDone(), 1);
    EXPECT_EQ(Date(), "2012-03-17");
    Answer(true);
    EXPECT_EQ(game->GetReceipt(), 2);
    ASSERT_EQ(Shell().phase, PhaseReview) << "the miss of the practice is shown on its board";
    EXPECT_TRUE(game->IsFlagged(0));
    EXPECT_FALSE(game->IsFlagged(1));
    PressPlay();
    ASSERT_EQ(Shell().phase, PhaseResults);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(Shell().Maximum(), 2);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingSavedChanged());
    EXPECT_EQ(Shell().resultsPanel->ScoreWords(), "1 sur 2");
    EXPECT_EQ(SavedCell(MINIGAME_3_5), 3);
}

TEST_F(ReceiptPractice, APerfectGameOffersNoPractice) {
    PlayMissing({});
    ASSERT_EQ(Shell().phase, PhaseResults);
    ASSERT_TRUE(FinishPanel());
    EXPECT_EQ(Points(), 5);
    EXPECT_FALSE(Shell().resultsPanel->PracticeOffered());
    EXPECT_TRUE(Shell().MissedItems().empty());
}

// Played again from the practice's panel, the game is whole and counts.
TEST_F(ReceiptPractice, RestartFromThePracticePanelPlaysTheFiveAndCounts) {
    PlayMissing({"2012-03-14"});
    PressPlay();
    ASSERT_NO_FATAL_FAILURE(KeepWhatWasSaved());
    ASSERT_NO_FATAL_FAILURE(PressPractice());
    ASSERT_EQ(game->GetReceiptCount(), 1);
    StartPlay();
    EXPECT_EQ(Date(), "2012-03-14");
    Answer(true);
    ASSERT_EQ(Shell().phase, PhaseResults);
    ASSERT_TRUE(FinishPanel());
    EXPECT_EQ(Shell().resultsPanel->ScoreWords(), "1 sur 1");
    const CPoint restart = Shell().resultsPanel->GetRestartButton()->GetPosition();
    Click(restart.x, restart.y);
    Step();
    EXPECT_FALSE(model->IsPractising());
    EXPECT_EQ(game->GetReceiptCount(), 5);
    EXPECT_EQ(Shell().strip.Items(), 0);
}

// --- The road signs (pizzeria): only the signs not found at once ---

class SignPractice : public SeededPractice {
protected:
    static constexpr int kW = 1362;
    static constexpr int kH = 726;
    SignPractice() : SeededPractice(kW, kH, "13") {}

    void Pictures() override {
        CornerButtonPictures();
        folder.MakeFolder("Sounds");
        for (int i = 0; i < Signs::kSignCount; ++i) folder.AddPicture(Signs::kRoadSigns[i].picture, 256, 256);
    }
    void SetUp() override {
        SeededPractice::SetUp();
        hunt = Open<CMinigame2_3>(MINIGAME_2_3, 1);
    }
    // The meaning the bubble asks for.
    std::string Asked() const { return Signs::kRoadSigns[hunt->GetAskedSign()].meaning; }
    void ClickSign(int sign) {
        const CPoint at = hunt->GetSignLocation(sign);
        Click(at.x, at.y);
        Step();
    }
    void ClickWrongSign() {
        ClickSign((hunt->GetAskedSign() + 3) % Signs::kSignCount);
        WaitOutTheWrongAnswer();
    }
    void PlayMissing(const std::vector<std::string>& meanings) {
        StartPlay();
        while (hunt->GetAskedSign() >= 0) {
            if (std::find(meanings.begin(), meanings.end(), Asked()) != meanings.end()) ClickWrongSign();
            ClickSign(hunt->GetAskedSign());
        }
        Step();
    }

    CMinigame2_3* hunt = nullptr;
};

TEST_F(SignPractice, OnlyTheTwoSignsMissedAreAskedAgainAmongAllTen) {
    PlayMissing({"Virage à gauche interdit", "Cédez le passage"});
    ASSERT_EQ(Shell().phase, PhaseReview);
    PressPlay();
    EXPECT_EQ(Points(), 8);
    ASSERT_NO_FATAL_FAILURE(KeepWhatWasSaved());

    ASSERT_NO_FATAL_FAILURE(PressPractice());
    EXPECT_EQ(model->PracticeItems(), (std::vector<int>{2, 9}));
    EXPECT_EQ(hunt->GetSignsAsked(), 2);
    EXPECT_EQ(Shell().strip.Items(), 2);
    StartPlay();
    ASSERT_EQ(Shell().phase, PhasePlay);
    EXPECT_EQ(Asked(), "Virage à gauche interdit");
    ClickSign(hunt->GetAskedSign());
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(Asked(), "Cédez le passage");
    // A wrong sign is judged as in the game: the cross, no point, the same sign again.
    const int wrong = (hunt->GetAskedSign() + 3) % Signs::kSignCount;
    ClickSign(wrong);
    EXPECT_TRUE(Shell().IsWrongSignShown());
    WaitOutTheWrongAnswer();
    EXPECT_EQ(Asked(), "Cédez le passage");
    ClickSign(hunt->GetAskedSign());
    Step();
    ASSERT_EQ(Shell().phase, PhaseReview);
    EXPECT_FALSE(hunt->WasMissed(2));
    EXPECT_TRUE(hunt->WasMissed(9));
    PressPlay();
    ASSERT_EQ(Shell().phase, PhaseResults);
    EXPECT_EQ(Points(), 1);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingSavedChanged());
    EXPECT_EQ(Shell().resultsPanel->ScoreWords(), "1 sur 2");
    EXPECT_EQ(SavedCell(MINIGAME_2_3), 8);
}

TEST_F(SignPractice, APerfectGameOffersNoPractice) {
    PlayMissing({});
    ASSERT_EQ(Shell().phase, PhaseResults);
    ASSERT_TRUE(FinishPanel());
    EXPECT_EQ(Points(), 10);
    EXPECT_FALSE(Shell().resultsPanel->PracticeOffered());
}

// --- The call transfers (dentist): only the calls lost ring again ---

class TransferPractice : public SeededPractice {
protected:
    static constexpr int kW = TelephoneKeypad::kReferenceWidth;
    static constexpr int kH = TelephoneKeypad::kReferenceHeight;
    TransferPractice() : SeededPractice(kW, kH, "7") {}

    void Pictures() override {
        CornerButtonPictures();
        folder.MakeFolder("Sounds");
    }
    void SetUp() override {
        SeededPractice::SetUp();
        game = Open<CMinigame1_8>(MINIGAME_1_8, 1);
    }
    // Who the caller on the line asks for.
    std::string AskedFor() const {
        using namespace CallTransfers;
        return kStaff[kCalls[game->GetCall(game->GetMessageIndex())].person].name;
    }
    void Dial(const std::string& symbols) {
        for (char symbol : symbols) {
            for (int key = 0; key < TelephoneKeypad::kKeyCount; ++key) {
                if (TelephoneKeypad::kKeys[key].symbol != symbol) continue;
                const CPoint p = game->GetKeyLocation(key);
                Click(p.x, p.y);
            }
            Step();
            if (Shell().IsPaused()) WaitOutTheWrongAnswer();
        }
    }
    // The learner's extensions, as the chart gives them.
    static std::string ExtensionOf(const std::string& name) {
        if (name == "Dre Hélène Marchessault") return "11";
        if (name == "Dr Olivier Brisebois") return "12";
        if (name == "Nadia Ferland") return "13";
        if (name == "Dentiste de garde") return "0";
        if (name == "Julien Paquette") return "41";
        if (name == "Colette Sauvé") return "431";
        return "";
    }
    void PlayLosing(const std::vector<std::string>& names) {
        StartPlay();
        while (game->GetMessageIndex() < game->GetCallCount()) {
            const std::string name = AskedFor();
            const bool lose = std::find(names.begin(), names.end(), name) != names.end();
            Dial(lose ? "9" : ExtensionOf(name));
        }
        Step();
    }

    CMinigame1_8* game = nullptr;
};

TEST_F(TransferPractice, OnlyTheTwoCallsLostRingAgain) {
    PlayLosing({"Nadia Ferland", "Colette Sauvé"});
    ASSERT_EQ(Shell().phase, PhaseReview);
    PressPlay();
    EXPECT_EQ(Points(), 4);
    ASSERT_NO_FATAL_FAILURE(KeepWhatWasSaved());

    ASSERT_NO_FATAL_FAILURE(PressPractice());
    ASSERT_EQ(game->GetCallCount(), 2);
    EXPECT_EQ(Shell().strip.Items(), 2);
    StartPlay();
    ASSERT_EQ(Shell().phase, PhasePlay);
    EXPECT_EQ(AskedFor(), "Nadia Ferland");
    EXPECT_EQ(game->GetExpected(), "13");
    Dial("13");
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(AskedFor(), "Colette Sauvé");
    EXPECT_EQ(game->GetExpected(), "431");
    Dial("432");  // the human resources' extension: the call is lost again
    EXPECT_EQ(game->GetLostDigits(1), "432");
    Step();
    ASSERT_EQ(Shell().phase, PhaseReview);
    EXPECT_FALSE(game->IsFailed(0));
    EXPECT_TRUE(game->IsFailed(1));
    PressPlay();
    ASSERT_EQ(Shell().phase, PhaseResults);
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(Shell().Maximum(), 2);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingSavedChanged());
    EXPECT_EQ(Shell().resultsPanel->ScoreWords(), "1 sur 2");
    EXPECT_EQ(SavedCell(MINIGAME_1_8), 4);
}

TEST_F(TransferPractice, APerfectGameOffersNoPractice) {
    PlayLosing({});
    ASSERT_EQ(Shell().phase, PhaseResults);
    ASSERT_TRUE(FinishPanel());
    EXPECT_EQ(Points(), 6);
    EXPECT_FALSE(Shell().resultsPanel->PracticeOffered());
}

// --- The fax cover sheet: one form, practised whole ---

class CoverSheetPractice : public SeededPractice {
protected:
    static constexpr int kW = FaxCoverSheet::kReferenceWidth;
    static constexpr int kH = FaxCoverSheet::kReferenceHeight;
    CoverSheetPractice() : SeededPractice(kW, kH, "7") {}

    void Pictures() override {
        CornerButtonPictures();
        folder.MakeFolder("Sounds");
    }
    void SetUp() override {
        SeededPractice::SetUp();
        sheet = Open<CMinigame1_4>(MINIGAME_1_4, 1);
    }
    void Drag(int snippet, CPoint to) {
        const CPoint from = sheet->GetSnippetLocation(snippet);
        controller->OnLButtonDown(from);
        Move((from.x + to.x) / 2, (from.y + to.y) / 2);
        Move(to.x, to.y);
        controller->OnLButtonUp(to);
    }
    void HandIn() {
        PressPlay();
        Step();
    }

    CMinigame1_4* sheet = nullptr;
};

TEST_F(CoverSheetPractice, TheWholeSheetIsPractisedAgain) {
    PressPlay();
    for (int i = 2; i < FaxCoverSheet::kFieldCount; ++i) Drag(i, sheet->GetFieldLocation(i));
    Drag(0, sheet->GetFieldLocation(1));  // the company and the address swapped
    Drag(1, sheet->GetFieldLocation(0));
    HandIn();
    ASSERT_EQ(Shell().phase, PhaseReview);
    PressPlay();
    EXPECT_EQ(Points(), 7);
    ASSERT_NO_FATAL_FAILURE(KeepWhatWasSaved());

    ASSERT_NO_FATAL_FAILURE(PressPractice());
    EXPECT_TRUE(model->PracticeItems().empty());
    EXPECT_EQ(Shell().strip.Items(), 0) << "the sheet's own strip";
    EXPECT_EQ(Shell().Maximum(), 9);
    StartPlay();
    for (int i = 0; i < FaxCoverSheet::kFieldCount; ++i) {
        EXPECT_EQ(sheet->GetSlotOf(i), -1) << "every snippet back on the desk: " << i;
    }
    for (int i = 0; i < FaxCoverSheet::kFieldCount; ++i) Drag(i, sheet->GetFieldLocation(i));
    HandIn();
    ASSERT_EQ(Shell().phase, PhaseResults);
    EXPECT_EQ(Points(), 9);
    ASSERT_NO_FATAL_FAILURE(ExpectNothingSavedChanged());
    EXPECT_EQ(Shell().resultsPanel->ScoreWords(), "9 sur 9");
    EXPECT_EQ(SavedCell(MINIGAME_1_4), 7);
}

}  // namespace

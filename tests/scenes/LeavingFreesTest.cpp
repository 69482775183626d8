#include <filesystem>

#include "core/CCategory.h"
#include "core/CSoundPlayer.h"
#include "minigames/CAbstractMinigame.h"
#include "minigames/CMinigameShell.h"
#include "scenes/CSubMenu.h"
#include "support/GameFixture.h"
#include "ui/CClickableImage.h"
#include "ui/CPicturePrefetch.h"

// A learner who goes through every minigame and back to the title holds
// what one who never left the title holds: the pictures uploaded, the
// sounds decoded, the pictures decoded ahead. Counted by the game itself.
namespace {

class LeavingFrees : public GameFixture {
protected:
    static constexpr int kW = 320, kH = 240;  // the curtain crosses it in 32 frames
    void Frame() { Frames(1, kW, kH); }
    void Pictures() override {
        std::filesystem::create_directory_symlink(ZELK_GAME_DIR "/Images", folder.File("Images"));
        std::filesystem::create_directory_symlink(ZELK_GAME_DIR "/Sounds", folder.File("Sounds"));
    }

    struct Held {
        size_t textures = 0;
        int64_t textureBytes = 0;
        size_t sounds = 0;
        uint64_t soundBytes = 0;
        size_t pending = 0;
        int64_t decodedAhead = 0;
    };
    Held Now() {
        Held held;
        held.textures = CClickableImage::LoadedCount();
        held.textureBytes = CClickableImage::LoadedBytes();
        held.sounds = model->GetSoundPlayer().CachedCount();
        held.soundBytes = model->GetSoundPlayer().CachedBytes();
        held.pending = CPicturePrefetch::PendingCount();
        held.decodedAhead = CPicturePrefetch::DecodedBytesHeld();
        return held;
    }
    void ExpectSame(const Held& got, const Held& title, int type) {
        EXPECT_EQ(got.textures, title.textures) << "after minigame " << type;
        EXPECT_EQ(got.textureBytes, title.textureBytes) << "after minigame " << type;
        EXPECT_EQ(got.sounds, title.sounds) << "after minigame " << type;
        EXPECT_EQ(got.soundBytes, title.soundBytes) << "after minigame " << type;
        EXPECT_EQ(got.pending, 0u) << "after minigame " << type;
        EXPECT_EQ(got.decodedAhead, 0) << "after minigame " << type;
    }
    void Title() {
        model->SetGameState(GAMESTATE_TITLE);
        for (int i = 0; i < 4; ++i) Frame();
    }
    // Through the room's curtain, as a click on the icon does.
    void Enter(int type) {
        model->SetCurrentCategory(MinigameCategory(type));
        model->SetGameState(GAMESTATE_SUBMENU);
        Frame();
        model->GetSubMenu()->Transition(MinigamePosition(type));
        for (int frame = 0; frame < 200 && model->GetGameState() != GAMESTATE_INGAME; ++frame) Frame();
    }
};

}  // namespace

// Muted, so that no sound plays on past the screen that started it: every
// voice is still decoded for its subtitles' length, and must go with its
// minigame.
TEST_F(LeavingFrees, EveryMinigameLeftForTheTitleLeavesWhatTheTitleHeld) {
    model->SetLogin("Ana");
    model->ToggleMute();
    ASSERT_TRUE(model->GetSoundPlayer().HasAudio());
    Title();
    const Held title = Now();
    EXPECT_GT(title.textures, 0u);  // the title's own pictures are counted
    uint64_t decodedInGames = 0;
    for (int type = MINIGAME_1_1; type <= MINIGAME_3_5; ++type) {
        if (MinigameCategory(type) == CATEGORY_NONE) continue;
        const uint64_t decodes = model->GetSoundPlayer().DecodeCount();
        Enter(type);
        ASSERT_EQ(model->GetGameState(), GAMESTATE_INGAME) << type;
        for (int i = 0; i < 8; ++i) Frame();
        EXPECT_GT(CClickableImage::LoadedCount(), 0u) << type;
        decodedInGames += model->GetSoundPlayer().DecodeCount() - decodes;
        model->InGameLeave();
        Frame();
        Title();
        ExpectSame(Now(), title, type);
    }
    EXPECT_GE(decodedInGames, 24u);  // every intro was decoded for its length, and let go
}

// A curtain stopped and run to another minigame, or out of the room, keeps
// no picture of a minigame it does not open.
TEST_F(LeavingFrees, ACurtainThatLeadsElsewhereLetsGoOfWhatItDecodedAhead) {
    model->SetLogin("Ana");
    model->SetCurrentCategory(CATEGORY_DENTIST);
    model->SetGameState(GAMESTATE_SUBMENU);
    Frame();
    CSubMenu& room = *model->GetSubMenu();
    room.Transition(MinigamePosition(MINIGAME_1_2));
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(CPicturePrefetch::PendingCount(), CMinigameShell::FirstFramePictures(MINIGAME_1_2).size());
    room.Transition(MinigamePosition(MINIGAME_1_4));
    Frame();
    EXPECT_EQ(CPicturePrefetch::PendingCount(), CMinigameShell::FirstFramePictures(MINIGAME_1_4).size());
    model->SetGameState(GAMESTATE_MAINMENU);  // out of the room before the curtain closed
    EXPECT_EQ(CPicturePrefetch::PendingCount(), 0u);
    EXPECT_EQ(CPicturePrefetch::DecodedBytesHeld(), 0);
}

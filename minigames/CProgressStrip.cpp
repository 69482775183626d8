#include "minigames/CProgressStrip.h"

#include <GL/freeglut.h>

#include <cmath>

#include "app/BitmapText.h"
#include "app/CString.h"
#include "app/Latin1.h"

namespace {
constexpr int kY = 38;
constexpr int kStepGap = 40;
constexpr float kScale = 2.0f;
constexpr int kWordsBelow = 44;  // the practice words' baseline under the strip's middle
void* const kWordsFont = GLUT_BITMAP_HELVETICA_18;

// A ring (or a disc, from radius 0) about a point, untextured, in the current colour.
void Ring(CPoint at, float inner, float outer) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i <= 32; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 32.0f, c = std::cos(a), s = std::sin(a);
        glVertex2f(static_cast<float>(at.x) + inner * c, static_cast<float>(at.y) + inner * s);
        glVertex2f(static_cast<float>(at.x) + outer * c, static_cast<float>(at.y) + outer * s);
    }
    glEnd();
}
}  // namespace

void CProgressStrip::Load(const char* stripPattern) {
    pattern = stripPattern;
    missedImage = new CClickableImage("strip_missed.png");
    missedImage->SetScale(kScale);
    for (bool& step : missed) step = false;
    steps = 0;
    practice = false;
    ringed.clear();
    ringedOf = 0;
    items = itemsDone = 0;
}

void CProgressStrip::Unload() {
    delete image;
    delete missedImage;
    image = missedImage = nullptr;
}

void CProgressStrip::Set(int n) {
    shown = n;
    delete image;
    image = new CClickableImage(CString::Format(pattern, n));
    image->SetScale(kScale);
    image->SetPosition(middleX, kY);
}

void CProgressStrip::MissStep(int step, int stripSteps) {
    if (step < 0 || step >= kMostSteps || stripSteps > kMostSteps) return;
    missed[step] = true;
    // A row of practised items has as many steps as items, whatever the game's strip.
    steps = items > 0 ? items : stripSteps;
}

CPoint CProgressStrip::StepAt(int step, int stripSteps) const {
    return CPoint(middleX + kStepGap * step - kStepGap * (stripSteps - 1) / 2, kY);
}

void CProgressStrip::Place(int width) {
    middleX = width / 2;
    if (image) image->SetPosition(middleX, kY);
}

void CProgressStrip::StartPractice(const std::vector<int>& ringedSteps, int ofSteps) {
    practice = true;
    ringed = ringedSteps;
    ringedOf = ofSteps;
    // The words never change during the game: measured once.
    practiceWords = Latin1FromUtf8("Entraînement : sans points");
    practiceWordsWidth = BitmapText::Width(kWordsFont, practiceWords);
}

void CProgressStrip::ShowItems(int count) {
    items = count < kMostSteps ? count : kMostSteps;
    itemsDone = 0;
    ringed.clear();  // every item shown is one that was missed
}

void CProgressStrip::Draw() {
    if (items > 0) {
        DrawItems();
    } else if (image) {
        image->Draw();
    }
    for (int step = 0; step < steps; ++step) {
        if (!missed[step] || missedImage == nullptr) continue;
        const CPoint at = StepAt(step);
        missedImage->SetPosition(at.x, at.y);
        missedImage->Draw();
    }
    if (practice) DrawPractice();
}

// The practised items on a dark band: done ones filled, the one under way
// ringed, those to come hollow.
void CProgressStrip::DrawItems() const {
    glDisable(GL_TEXTURE_2D);
    const CPoint first = StepAt(0, items), last = StepAt(items - 1, items);
    glColor4f(0.1f, 0.1f, 0.12f, 0.8f);
    glRecti(first.x - 24, kY - 20, last.x + 24, kY + 20);
    for (int i = 0; i < items; ++i) {
        const CPoint at = StepAt(i, items);
        glColor4f(1.0f, 0.88f, 0.54f, 1.0f);
        Ring(at, i < itemsDone ? 0.0f : 9.0f, 12.0f);
        if (i == itemsDone) {
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            Ring(at, 15.0f, 17.0f);
        }
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
}

// The steps missed before ringed in gold, and the words under the strip.
void CProgressStrip::DrawPractice() const {
    glDisable(GL_TEXTURE_2D);
    glColor4f(0.94f, 0.73f, 0.23f, 1.0f);
    for (int step : ringed) Ring(StepAt(step, ringedOf), 19.5f, 22.5f);
    const int x = middleX - practiceWordsWidth / 2;
    const int y = kY + kWordsBelow;
    glColor4f(0.1f, 0.1f, 0.12f, 1.0f);
    BitmapText::Draw(kWordsFont, static_cast<float>(x + 1), static_cast<float>(y + 1), practiceWords);
    glColor4f(1.0f, 0.88f, 0.54f, 1.0f);
    BitmapText::Draw(kWordsFont, static_cast<float>(x), static_cast<float>(y), practiceWords);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
}

#pragma once

#include <QRgb>
#include <QWidget>

class QPushButton;
class QToolButton;

// The strip "widget_font" of the text panels: checkable bold, italic and underline
// buttons and the font colour button, 25 x 25 with 16 x 16 icons, then a stretch.
// The colour button shows the colour as its background.
class FontStyleStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kColourIcon = ":/main_page/images/FontColor.png";
    static constexpr const char* kBlackColourIcon = ":/main_page/images/FontColor_black.png";

    explicit FontStyleStrip(QWidget* parent = nullptr);

    QPushButton* bold() const { return bold_; }
    QPushButton* italic() const { return italic_; }
    QPushButton* underline() const { return underline_; }
    QToolButton* colour() const { return colour_; }

    // The colour button's background becomes colour (the alpha is not shown).
    void showColour(QRgb colour);
    void setColourIcon(const char* icon);

private:
    QPushButton* bold_;
    QPushButton* italic_;
    QPushButton* underline_;
    QToolButton* colour_;
};

#pragma once

#include <QObject>
#include <QRect>
#include <QString>

// One LED screen of the player's screen configuration: its rectangle on the
// desktop, number, name, direction, background picture and parameter file.
class ColorLedScreen : public QObject {
    Q_OBJECT
public:
    // Asks for the data folder, which makes it when missing.
    explicit ColorLedScreen(QObject* parent = nullptr);

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    int screenStartX() const { return screenStartX_; }
    int screenStartY() const { return screenStartY_; }
    // Start, width and height as one rectangle.
    QRect screenRect() const { return {screenStartX_, screenStartY_, screenWidth_, screenHeight_}; }
    bool screenDirection() const { return screenDirection_; }
    QString paraSavePath() const { return paraSavePath_; }
    QString ledName() const { return ledName_; }
    QString backPixPath() const { return BackPixPath_; }

    // Sizes of 0 or less are ignored.
    void setScreenWidth(int width);
    void setScreenHeight(int height);
    void setScreenStartX(int x) { screenStartX_ = x; }
    void setScreenStartY(int y) { screenStartY_ = y; }
    void setScreenDirection(int direction) { screenDirection_ = direction != 0; }
    // Empty texts are ignored.
    void setParaSavePath(const QString& path);
    void setLedName(const QString& name);
    void setBackPixPath(const QString& path) { BackPixPath_ = path; }

    int screenId = 1;

private:
    int screenWidth_ = 512;
    int screenHeight_ = 512;
    int screenStartX_ = 0;
    int screenStartY_ = 0;
    bool screenDirection_ = false;
    QString paraSavePath_;
    QString ledName_;
    QString BackPixPath_ = QStringLiteral("/root/meigui.png");
};

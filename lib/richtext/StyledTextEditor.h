#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QTimer;
class RichTextControl;
class StyledTextBox;
class QTextEdit;

// The editor window of a StyledTextBox: a tool bar (open, save, text and
// background colour, bold, italic, underline, face, size, three alignments, line
// spacing) over the text control, and the 100 ms timer of the deferred work. It
// forwards every action and notification to its StyledTextBox and shows what
// that object reports; the object is told when the window goes.
class StyledTextEditor : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultSize = 13;
    static constexpr int kTimerMs = 100;
    // The face of new text, also when none is chosen: SimSun.
    static QString defaultFace() { return QString::fromUtf8("\u5B8B\u4F53"); }

    StyledTextEditor(StyledTextBox& box, int language, QWidget* parent);
    ~StyledTextEditor() override;

    QTextEdit* richEdit() const;
    QWidget* toolbar() const { return toolbar_; }

    QString selectedFace() const;
    int selectedSize() const;
    void showCharFormat(const QString& face, int points);
    void showLineSpacing(int spacingValue);
    void showBackColour(quint32 colour);

    // Takes size, and at least the width its tool bar needs, but no more than its
    // screen's available desktop area leaves room for, frame included: where the
    // desktop is smaller the text scrolls.
    void resizeWithinDesktop(QSize size);
    // Centres the window in its screen's available desktop area.
    void centreInDesktop();
    // Moves the window into its screen's available desktop area by the least that it takes.
    void moveIntoDesktop();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolbar(int language);
    void addButton(int id, const QString& label, int tip, int language, const std::function<void()>& action);
    QComboBox* addNumberBox(int id, int selectedIndex);
    QRect desktopArea() const;
    // The frame's share of the window's outer size, as far as it is known yet.
    QSize frameExtra() const;

    StyledTextBox& box_;
    QWidget* toolbar_;
    RichTextControl* richEdit_;
    QComboBox* faces_ = nullptr;
    QComboBox* sizes_ = nullptr;
    QComboBox* spacings_ = nullptr;
    QTimer* timer_;
};

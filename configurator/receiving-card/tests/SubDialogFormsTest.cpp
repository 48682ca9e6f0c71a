// The designer forms of the panel's sub-dialogs and wizard pages, each built on a
// bare host as its dialog's constructor does before changing anything.
#include "ComboItems.h"
#include "ui_CustomUnitBox.h"
#include "ui_DataGroupSwapDlg.h"
#include "ui_GuidSelect.h"
#include "ui_GuideSettingMainPanel.h"
#include "ui_ReadbackScreenParaDlg.h"
#include "ui_SendParaDlg.h"
#include "ui_SettingStep2.h"
#include "ui_SettingStep5.h"
#include "ui_VaryDialog.h"

#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a form on a fresh host and hands the host to the caller. The Form object is dropped on
// return, but the widgets and layouts that setupUi() creates belong to the host and live on. With
// the form's member pointers gone, the tests find everything by object name.
template <class Form, class Host>
std::unique_ptr<QWidget> buildForm()
{
    auto host = std::make_unique<Host>();
    Form form;
    form.setupUi(host.get());
    return host;
}

// A null rectangle means the geometry is not checked. Forms that use layouts leave it out, since
// their children get their places from the layout and not from the form.
struct Child {
    const char* name;
    const char* className;
    QRect geometry = {}; // set for the forms laid out without layouts
};

// The name does three jobs: it is the key for build(), the object name expected on the host and
// the translation context expected on the texts. The size is the one the host has without ever
// being shown.
struct FormCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> build;
    QSize size;
    const char* title;
    std::vector<Child> children;
};

const std::vector<FormCase>& forms()
{
    // The table holds functions, not widgets, so making it on the first call builds no form. Each
    // call of an entry's function gives a new host, which keeps one test's widgets away from the
    // next. Being static, it stays valid behind the returned reference until the program ends.
    static const std::vector<FormCase> kForms = {
        {"CustomUnitBox", buildForm<Ui::CustomUnitBox, QDialog>, {835, 674}, "Dialog",
         {{"verticalLayout_3", "QVBoxLayout"}, {"checkBox", "QCheckBox"}, {"widget", "QWidget"},
          {"verticalLayout_4", "QVBoxLayout"}, {"groupBox", "QGroupBox"}, {"verticalLayout", "QVBoxLayout"},
          {"horizontalLayout_4", "QHBoxLayout"}, {"horizontalLayout_7", "QHBoxLayout"},
          {"horizontalLayout", "QHBoxLayout"}, {"label", "QLabel"}, {"spinBoxRow", "QSpinBox"},
          {"horizontalLayout_6", "QHBoxLayout"}, {"label_3", "QLabel"}, {"spinBoxColumn", "QSpinBox"},
          {"horizontalLayout_2", "QHBoxLayout"}, {"label_2", "QLabel"}, {"comboBoxScanMode", "QComboBox"},
          {"verticalLayout_2", "QVBoxLayout"}, {"horizontalLayout_5", "QHBoxLayout"}, {"btnBack", "QPushButton"},
          {"btnReset", "QPushButton"}, {"tableView", "QTableView"}, {"horizontalLayout_3", "QHBoxLayout"},
          {"btnOK", "QPushButton"}, {"btnCancel", "QPushButton"}}},
        {"DataGroupSwapDlg", buildForm<Ui::DataGroupSwapDlg, QDialog>, {438, 471}, "Dialog",
         {{"verticalLayout", "QVBoxLayout"}, {"horizontalLayout", "QHBoxLayout"},
          {"checkBox_enableSwap", "QCheckBox"}, {"comboBox", "QComboBox"}, {"tableWidget", "QTableWidget"},
          {"horizontalLayout_2", "QHBoxLayout"}, {"btn_send", "QPushButton"}, {"btn_applay", "QPushButton"},
          {"btn_cancle", "QPushButton"}}},
        {"SendParaDlg", buildForm<Ui::SendParaDlg, QDialog>, {333, 345}, "Dialog",
         {{"verticalLayout", "QVBoxLayout"}, {"frame_paraType", "QFrame"}, {"horizontalLayout_4", "QHBoxLayout"},
          {"label", "QLabel"}, {"verticalLayout_2", "QVBoxLayout"}, {"comboBox_ParaType", "QComboBox"},
          {"frame_sendCard", "QFrame"}, {"horizontalLayout_5", "QHBoxLayout"}, {"label_2", "QLabel"},
          {"verticalLayout_4", "QVBoxLayout"}, {"comboBox_SendCard", "QComboBox"}, {"frame_port", "QFrame"},
          {"horizontalLayout_2", "QHBoxLayout"}, {"label_3", "QLabel"}, {"verticalLayout_3", "QVBoxLayout"},
          {"comboBox_Port", "QComboBox"}, {"frame_recvCard", "QFrame"}, {"horizontalLayout_3", "QHBoxLayout"},
          {"label_4", "QLabel"}, {"verticalLayout_5", "QVBoxLayout"}, {"comboBox_RecvCard", "QComboBox"},
          {"horizontalLayout", "QHBoxLayout"}, {"btn_send", "QPushButton"}}},
        {"ReadbackScreenParaDlg", buildForm<Ui::ReadbackScreenParaDlg, QDialog>, {295, 276}, "Dialog",
         {{"verticalLayout_2", "QVBoxLayout"}, {"frame_3", "QFrame"}, {"verticalLayout", "QVBoxLayout"},
          {"frame_sendCard", "QFrame"}, {"gridLayout", "QGridLayout"}, {"label", "QLabel"},
          {"comboBox_sendCard", "QComboBox"}, {"label_2", "QLabel"}, {"comboBox_port", "QComboBox"},
          {"frame_reacvCard", "QFrame"}, {"gridLayout_2", "QGridLayout"}, {"label_3", "QLabel"},
          {"comboBox_recvCard", "QComboBox"}, {"label_4", "QLabel"}, {"comboBox_paraType", "QComboBox"},
          {"horizontalLayout_4", "QHBoxLayout"}, {"pushButton_readBack", "QPushButton"}}},
        {"Dialog", buildForm<Ui::Dialog, QDialog>, {384, 290}, "Setting Guide",
         {{"checkBox", "QCheckBox", {20, 10, 345, 48}}, {"groupBox", "QGroupBox", {10, 60, 361, 181}},
          {"radioButton", "QRadioButton", {10, 20, 38, 16}}, {"radioButton_2", "QRadioButton", {10, 60, 38, 16}},
          {"radioButton_3", "QRadioButton", {10, 100, 38, 16}}, {"radioButton_4", "QRadioButton", {10, 140, 38, 16}},
          {"label", "QLabel", {48, 20, 106, 16}}, {"label_2", "QLabel", {48, 60, 106, 16}},
          {"label_3", "QLabel", {48, 100, 106, 16}}, {"label_4", "QLabel", {48, 140, 106, 16}},
          {"comboBox", "QComboBox", {156, 20, 176, 22}}, {"comboBox_2", "QComboBox", {156, 60, 176, 22}},
          {"comboBox_3", "QComboBox", {156, 100, 176, 22}}, {"comboBox_4", "QComboBox", {156, 140, 176, 22}},
          {"pushButton", "QPushButton", {100, 260, 90, 23}}, {"pushButton_2", "QPushButton", {200, 260, 75, 23}},
          {"pushButton_3", "QPushButton", {290, 260, 75, 23}}}},
        {"GuidSelect", buildForm<Ui::GuidSelect, QWidget>, {460, 111}, "Setting Guide",
         {{"label", "QLabel", {20, 10, 421, 20}}, {"comboBox", "QComboBox", {20, 40, 431, 22}},
          {"btnUp", "QPushButton", {150, 80, 90, 23}}, {"btnDown", "QPushButton", {260, 80, 75, 23}},
          {"btnCancel", "QPushButton", {360, 80, 75, 23}}}},
        {"GuideSettingMainPanel", buildForm<Ui::GuideSettingMainPanel, QWidget>, {476, 268}, "Setting Guide",
         {{"gridLayout_2", "QGridLayout"}, {"groupBox", "QGroupBox"}, {"horizontalLayout", "QHBoxLayout"},
          {"radioButtonSingleColor", "QRadioButton"}, {"radioButtonFullColor", "QRadioButton"},
          {"groupBox_moduleMsg", "QGroupBox"}, {"gridLayout", "QGridLayout"}, {"label", "QLabel"},
          {"label_2", "QLabel"}, {"sBox_Column", "QSpinBox"}, {"label_4", "QLabel"}, {"comboBox_scan", "QComboBox"},
          {"label_3", "QLabel"}, {"sBox_Row", "QSpinBox"}, {"label_7", "QLabel"},
          {"comboBox_PortType", "QComboBox"}, {"label_6", "QLabel"}, {"comboBox_138", "QComboBox"},
          {"label_RGB", "QLabel"}, {"comboBox_RGB", "QComboBox"}, {"label_5", "QLabel"},
          {"sBox_RowPort", "QSpinBox"}, {"checkBox_2", "QCheckBox"}, {"checkBox_3", "QCheckBox"},
          {"pushButton_2", "QPushButton"}, {"pushButton_3", "QPushButton"}}},
        {"SettingStep2", buildForm<Ui::SettingStep2, QWidget>, {606, 183}, "Setting Guide",
         {{"groupBox", "QGroupBox", {10, 9, 581, 131}}, {"checkBox", "QCheckBox", {10, 20, 561, 31}},
          {"radioButton", "QRadioButton", {20, 60, 89, 16}}, {"radioButton_2", "QRadioButton", {60, 60, 89, 16}},
          {"label", "QLabel", {20, 90, 100, 21}}, {"comboBox", "QComboBox", {120, 90, 451, 22}},
          {"pushButton", "QPushButton", {270, 150, 90, 23}}, {"pushButton_2", "QPushButton", {390, 150, 75, 23}},
          {"pushButton_3", "QPushButton", {500, 150, 75, 23}}}},
        {"SettingStep5", buildForm<Ui::SettingStep5, QWidget>, {732, 503}, "Setting Guide",
         {{"gridLayout", "QGridLayout"}, {"label", "QLabel"}, {"pushButton", "QPushButton"},
          {"pushButton_5", "QPushButton"}, {"pushButton_6", "QPushButton"}, {"tableView", "QTableView"},
          {"pushButton_2", "QPushButton"}, {"pushButton_3", "QPushButton"}, {"pushButton_4", "QPushButton"}}},
    };
    return kForms;
}

// Compares the characters of the name, not the pointers. An unknown name is recorded as a failure
// and answered with a bare widget instead of null, so the caller can still search the result and
// stops at its own null check.
std::unique_ptr<QWidget> build(const char* formName)
{
    for (const FormCase& form : forms())
        if (qstrcmp(form.name, formName) == 0)
            return form.build();
    ADD_FAILURE() << "no form " << formName;
    return std::make_unique<QWidget>();
}

// Rectangles are compared as text so that a failure can be read at a glance: QRect(20, 10, 345,
// 48) becomes "20, 10, 345 x 48".
std::string placeOf(const QRect& rect)
{
    return QStringLiteral("%1, %2, %3 x %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

// The search goes through all levels below the host and covers layouts as well as widgets, since
// both are QObjects. Null stands both for a missing name and for a name used twice. The host
// itself is not among the results, and the pointer is valid only as long as the host.
template <class Object>
Object* only(const QWidget& host, const char* name)
{
    const QList<Object*> found = host.findChildren<Object*>(QLatin1String(name));
    return found.size() == 1 ? found.first() : nullptr;
}

// A layout member by its object name; a spacer by its direction and size.
std::string memberOf(QLayoutItem* item)
{
    // An item answers null for each kind it is not, so the kinds are tried in turn and what is
    // left has to be a spacer.
    if (item->widget())
        return item->widget()->objectName().toStdString();
    if (item->layout())
        return item->layout()->objectName().toStdString();
    const QSpacerItem* spacer = item->spacerItem();
    const QSize size = spacer->sizeHint();
    // A spacer is called vertical only if it expands vertically and in no other direction;
    // anything else is called horizontal. The one between the frames and the button row of
    // SendParaDlg comes out as "vertical spacer 20 x 24".
    const bool vertical = spacer->expandingDirections() == Qt::Vertical;
    return QStringLiteral("%1 spacer %2 x %3")
        .arg(QLatin1String(vertical ? "vertical" : "horizontal"))
        .arg(size.width())
        .arg(size.height())
        .toStdString();
}

// Marks every translation with its context, so a text shows which context it went through.
class ContextMarker : public QTranslator {
public:
    // Installing happens in the constructor, so the marker has to exist before a form is built for
    // the form's texts to pass through it.
    ContextMarker() { QCoreApplication::installTranslator(this); }
    // Taking the marker out again leaves later tests in the same process with the plain texts they
    // compare against.
    ~ContextMarker() override { QCoreApplication::removeTranslator(this); }
    // A QTranslator counts as empty until a file is loaded. This one loads none, so it has to say
    // for itself that it has translations.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // The title "Dialog" of SendParaDlg becomes "[SendParaDlg]Dialog". Both parts are filled
        // in by a single arg() call, so a percent sign in the source text is not taken for a
        // placeholder.
        return QStringLiteral("[%1]%2").arg(QLatin1String(context), QString::fromUtf8(sourceText));
    }
};

// Gathers the window title, button texts, labels, group titles and combo box entries. Texts of
// other kinds, such as tool tips and table headings, are not collected and so are not checked for
// their context.
QStringList textsOf(const QWidget& host)
{
    QStringList texts{host.windowTitle()};
    // The base class covers push buttons, check boxes and radio buttons in one search.
    for (const QAbstractButton* button : host.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : host.findChildren<QLabel*>())
        texts << label->text();
    for (const QGroupBox* group : host.findChildren<QGroupBox*>())
        texts << group->title();
    for (const QComboBox* list : host.findChildren<QComboBox*>())
        texts << comboItems(list);
    return texts;
}

} // namespace

TEST(SubDialogForms, EachBuildsWithItsNameSizeTitleAndNamedObjects)
{
    for (const FormCase& form : forms()) {
        SCOPED_TRACE(form.name);
        const std::unique_ptr<QWidget> host = form.build();
        EXPECT_EQ(host->objectName(), form.name);
        // Only the size is of interest, so both sides get the same zero origin: CustomUnitBox
        // compares as "0, 0, 835 x 674".
        EXPECT_EQ(placeOf({QPoint(), host->size()}), placeOf({QPoint(), form.size}));
        EXPECT_EQ(host->windowTitle(), form.title);
        for (const Child& child : form.children) {
            SCOPED_TRACE(child.name);
            // Searching for a plain QObject lets one table hold layouts and widgets alike; the
            // class is checked separately below. The assertion ends the whole test, because the
            // next step uses the object.
            const QObject* object = only<QObject>(*host, child.name);
            ASSERT_NE(object, nullptr) << "exactly one object of the name";
            // A subclass passes too, since inherits() follows the class hierarchy.
            EXPECT_TRUE(object->inherits(child.className)) << object->metaObject()->className();
            if (!child.geometry.isNull()) {
                // The position is relative to the child's parent widget, not to the window. The
                // cast needs a widget, so a geometry may be given in the table only for widgets
                // and not for layouts.
                EXPECT_EQ(placeOf(qobject_cast<const QWidget*>(object)->geometry()), placeOf(child.geometry));
            }
        }
    }
}

// Every text but the numbers and the label text the code replaces, which no
// language changes.
TEST(SubDialogForms, EveryTextGoesThroughTheFormsContext)
{
    // Declared ahead of the loop so that every form is built while it is installed, and removed
    // when the test ends.
    const ContextMarker marker;
    // The pattern has to cover the whole text: "16" is let through, whereas "1/16" or "Column
    // decoder 1K" still needs its context.
    static const QRegularExpression untranslated(QStringLiteral("^([0-9]+|TextLabel)$"));
    for (const FormCase& form : forms()) {
        SCOPED_TRACE(form.name);
        const std::unique_ptr<QWidget> host = form.build();
        const QString prefix = QStringLiteral("[%1]").arg(QLatin1String(form.name));
        for (const QString& text : textsOf(*host)) {
            // Empty texts are passed over. They also come from widgets the form does not name,
            // such as the corner button that a table view creates for itself.
            if (!text.isEmpty() && !untranslated.match(text).hasMatch()) {
                EXPECT_TRUE(text.startsWith(prefix)) << text.toStdString();
            }
        }
    }
}

TEST(SubDialogForms, FixedListsHoldTheirEntriesAndShowTheFirst)
{
    // The entries are compared letter by letter and in order, so an unusual spelling such as
    // "Gloable" has to agree with the form. No translator of this test is installed, so the source
    // texts are what shows.
    const struct {
        const char* form;
        const char* list;
        QStringList entries;
    } cases[] = {
        {"DataGroupSwapDlg", "comboBox", {"Please select the operation", "Default sequence", "Half swap"}},
        {"ReadbackScreenParaDlg", "comboBox_paraType",
         {"Gloable parameter and version", "Screen parameter", "Routing data", "Brightness", "Start coordinate",
          "End coordinate", "Column decoder 1K", "Column decoder 2K", "Column decoder 3K", "Column decoder 4K",
          "Row decoder"}},
        {"GuideSettingMainPanel", "comboBox_138",
         {"With 138", "Without 138_1", "Without 138_2", "595_Serial_1", "595_Serial_2", "595_Serial_3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // The host is kept in a local variable because only() returns a pointer to something the
        // host owns.
        const std::unique_ptr<QWidget> host = build(c.form);
        const QComboBox* list = only<QComboBox>(*host, c.list);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(comboItems(list), c.entries);
        // Checks the current entry apart from the list, since a form can hold the right entries
        // and still start on another one.
        EXPECT_EQ(list->currentText(), c.entries.first());
    }
}

// A spin box starts at 0 and is lifted when its range excludes that value, so a range of 4 to 512
// with no value of its own shows 4. A start value set in the form would show up here.
TEST(SubDialogForms, SpinBoxesStartAtTheirMinimum)
{
    const struct {
        const char* form;
        const char* spinBox;
        int minimum;
        int maximum;
    } cases[] = {
        {"CustomUnitBox", "spinBoxRow", 1, 256},     {"CustomUnitBox", "spinBoxColumn", 1, 256},
        {"GuideSettingMainPanel", "sBox_Column", 4, 512}, {"GuideSettingMainPanel", "sBox_Row", 4, 512},
        {"GuideSettingMainPanel", "sBox_RowPort", 1, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spinBox);
        const std::unique_ptr<QWidget> host = build(c.form);
        const QSpinBox* box = only<QSpinBox>(*host, c.spinBox);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->minimum(), c.minimum);
        EXPECT_EQ(box->maximum(), c.maximum);
        EXPECT_EQ(box->value(), c.minimum);
    }
}

TEST(SubDialogForms, TextsKeepTheirLineBreaksQuotesAndTrailingBlanks)
{
    // These are the texts in which a line break, a quote or a blank at the end is easily lost. The
    // long ones are split over several literals, which the compiler joins without adding anything
    // between them.
    const struct {
        const char* form;
        const char* widget;
        QString text;
    } cases[] = {
        {"Dialog", "checkBox",
         "The status auto change,watch the LED module,\nchange one time every other four seconds,\nchoose your "
         "solution amongst the below status."},
        {"SettingStep2", "checkBox",
         "The status will to be change automatically,observe LED module the variety will \nhappen every other four "
         "sec.Choose your solution at \"Display status\"."},
        {"SettingStep5", "label",
         "Hint:Watch the light points on display screen,click the cell correspondingly\nYou can click the \"Back\" "
         "to back one cell if you click a false cell.\nYou can also click \"Reset\" to restart. "},
        {"GuideSettingMainPanel", "checkBox_2", "OE opposite phase "},
        {"GuideSettingMainPanel", "checkBox_3", "Data opposite phase "},
        {"GuideSettingMainPanel", "label", "Points(Use real point on fictitious screen)"},
        {"CustomUnitBox", "groupBox", "Please enter the information of the unitBox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget);
        const std::unique_ptr<QWidget> host = build(c.form);
        const QWidget* widget = only<QWidget>(*host, c.widget);
        ASSERT_NE(widget, nullptr);
        // A group box keeps its text in "title", the check boxes and labels in "text". An unknown
        // property would read as an empty string and fail the comparison.
        const QString text = widget->property(qobject_cast<const QGroupBox*>(widget) ? "title" : "text").toString();
        EXPECT_EQ(text, c.text);
    }
}

TEST(SubDialogForms, LayoutsHaveTheirStretchSpacingAndMargins)
{
    // Marks a spacing or margin that the form does not set. Its value depends on the style in use,
    // so it is left unchecked and the test does not depend on the platform.
    constexpr int kStyle = -1; // left to the style
    const struct {
        const char* form;
        const char* layout;
        // An empty list means the stretch is not checked. A filled one needs an entry for each
        // member, spacers included: the 1 in {2, 1, 4} of DataGroupSwapDlg belongs to the spacer
        // between check box and combo box.
        std::vector<int> stretch; // of the members of a box, of the columns of a grid
        int spacing;
        QMargins margins;
    } cases[] = {
        {"CustomUnitBox", "verticalLayout_4", {}, kStyle, {0, 0, 0, 0}},
        {"CustomUnitBox", "verticalLayout", {}, kStyle, {kStyle, 1, kStyle, 1}},
        {"CustomUnitBox", "horizontalLayout_4", {3, 2}, 40, {kStyle, kStyle, 150, kStyle}},
        {"CustomUnitBox", "horizontalLayout_7", {1, 1}, kStyle, {0, kStyle, kStyle, kStyle}},
        {"CustomUnitBox", "horizontalLayout", {1, 5}, 0, {kStyle, kStyle, kStyle, kStyle}},
        {"CustomUnitBox", "horizontalLayout_6", {1, 5}, 0, {kStyle, kStyle, kStyle, kStyle}},
        {"CustomUnitBox", "horizontalLayout_2", {1, 5}, kStyle, {kStyle, kStyle, kStyle, kStyle}},
        {"DataGroupSwapDlg", "horizontalLayout", {2, 1, 4}, kStyle, {kStyle, kStyle, kStyle, kStyle}},
        {"DataGroupSwapDlg", "horizontalLayout_2", {}, 20, {kStyle, kStyle, kStyle, kStyle}},
        {"SendParaDlg", "verticalLayout", {2, 2, 2, 2, 1, 2}, kStyle, {kStyle, kStyle, kStyle, kStyle}},
        {"SendParaDlg", "horizontalLayout_4", {1, 3}, kStyle, {kStyle, kStyle, kStyle, kStyle}},
        {"SendParaDlg", "horizontalLayout_5", {1, 3}, kStyle, {kStyle, kStyle, kStyle, kStyle}},
        {"SendParaDlg", "horizontalLayout_2", {1, 3}, kStyle, {kStyle, kStyle, kStyle, kStyle}},
        {"SendParaDlg", "horizontalLayout_3", {1, 3}, kStyle, {kStyle, kStyle, kStyle, kStyle}},
        {"SendParaDlg", "horizontalLayout", {3, 1}, 0, {kStyle, 20, 0, kStyle}},
        {"ReadbackScreenParaDlg", "verticalLayout_2", {7, 1}, kStyle, {kStyle, kStyle, kStyle, kStyle}},
        {"ReadbackScreenParaDlg", "verticalLayout", {2, 1}, 0, {kStyle, 18, kStyle, 18}},
        {"ReadbackScreenParaDlg", "gridLayout", {2, 3}, kStyle, {kStyle, kStyle, kStyle, 0}},
        {"ReadbackScreenParaDlg", "gridLayout_2", {2, 3}, kStyle, {kStyle, kStyle, kStyle, kStyle}},
        {"ReadbackScreenParaDlg", "horizontalLayout_4", {}, 52, {9, kStyle, 9, kStyle}},
        {"GuideSettingMainPanel", "gridLayout", {1, 3, 1, 3}, kStyle, {kStyle, kStyle, kStyle, kStyle}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.layout);
        const std::unique_ptr<QWidget> host = build(c.form);
        QLayout* layout = only<QLayout>(*host, c.layout);
        ASSERT_NE(layout, nullptr);
        // Stays empty if the case lists no stretch, since neither loop runs then, and the
        // comparison below holds trivially. Otherwise the whole list is read, so a member or
        // column too many fails as well as a wrong factor.
        std::vector<int> stretch;
        if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
            for (int member = 0; !c.stretch.empty() && member < box->count(); ++member)
                stretch.push_back(box->stretch(member));
        } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            // Grids are read by column, so {1, 3, 1, 3} says that the grid has four columns, with
            // the second and fourth taking three times the share of the others.
            for (int column = 0; !c.stretch.empty() && column < grid->columnCount(); ++column)
                stretch.push_back(grid->columnStretch(column));
        }
        EXPECT_EQ(stretch, c.stretch);
        // The spacings given in the table all belong to box layouts. A grid answers -1 when its
        // horizontal and vertical spacing differ, so it could not be checked this way in general.
        if (c.spacing != kStyle) {
            EXPECT_EQ(layout->spacing(), c.spacing);
        }
        const QMargins margins = layout->contentsMargins();
        // The four sides are compared one by one because a layout may set just some of them:
        // {kStyle, 1, kStyle, 1} checks top and bottom, which are sides 1 and 3.
        const int expected[] = {c.margins.left(), c.margins.top(), c.margins.right(), c.margins.bottom()};
        const int actual[] = {margins.left(), margins.top(), margins.right(), margins.bottom()};
        for (int side = 0; side < 4; ++side) {
            if (expected[side] != kStyle) {
                EXPECT_EQ(actual[side], expected[side]) << "side " << side;
            }
        }
    }
}

TEST(SubDialogForms, LayoutsSitInTheirWidgetsWithTheirMembersInOrder)
{
    // Stands in the owner column for a layout that sits inside another layout and is not set on a
    // widget.
    const char* const kNested = nullptr;
    // Worded exactly as memberOf() describes a horizontal spacer of that size, because the two are
    // compared as strings.
    const std::string kSpacer = "horizontal spacer 40 x 20";
    const struct {
        const char* form;
        const char* layout;
        const char* owner; // the widget the layout is set on
        // Given in the order in which the layout holds them, with nested layouts by name and
        // spacers by description. A nested layout's own members have a row of their own.
        std::vector<std::string> members; // grids: their cells are checked on their own
    } cases[] = {
        {"CustomUnitBox", "verticalLayout_3", "CustomUnitBox", {"checkBox", "widget", "horizontalLayout_3"}},
        {"CustomUnitBox", "verticalLayout_4", "widget", {"groupBox", "verticalLayout_2"}},
        {"CustomUnitBox", "verticalLayout", "groupBox", {"horizontalLayout_4"}},
        {"CustomUnitBox", "horizontalLayout_4", kNested, {"horizontalLayout_7", "horizontalLayout_2"}},
        {"CustomUnitBox", "horizontalLayout_7", kNested, {"horizontalLayout", "horizontalLayout_6"}},
        {"CustomUnitBox", "horizontalLayout", kNested, {"label", "spinBoxRow"}},
        {"CustomUnitBox", "horizontalLayout_6", kNested, {"label_3", "spinBoxColumn"}},
        {"CustomUnitBox", "horizontalLayout_2", kNested, {"label_2", "comboBoxScanMode"}},
        {"CustomUnitBox", "verticalLayout_2", kNested, {"horizontalLayout_5", "tableView"}},
        {"CustomUnitBox", "horizontalLayout_5", kNested, {kSpacer, "btnBack", "btnReset"}},
        {"CustomUnitBox", "horizontalLayout_3", kNested, {kSpacer, "btnOK", "btnCancel"}},
        {"DataGroupSwapDlg", "verticalLayout", "DataGroupSwapDlg",
         {"horizontalLayout", "tableWidget", "horizontalLayout_2"}},
        {"DataGroupSwapDlg", "horizontalLayout", kNested, {"checkBox_enableSwap", kSpacer, "comboBox"}},
        {"DataGroupSwapDlg", "horizontalLayout_2", kNested,
         {"horizontal spacer 148 x 16", "btn_send", "horizontal spacer 148 x 16", "btn_applay", "btn_cancle"}},
        {"SendParaDlg", "verticalLayout", "SendParaDlg",
         {"frame_paraType", "frame_sendCard", "frame_port", "frame_recvCard", "vertical spacer 20 x 24",
          "horizontalLayout"}},
        {"SendParaDlg", "horizontalLayout_4", "frame_paraType", {"label", "verticalLayout_2"}},
        {"SendParaDlg", "verticalLayout_2", kNested, {"comboBox_ParaType"}},
        {"SendParaDlg", "horizontalLayout_5", "frame_sendCard", {"label_2", "verticalLayout_4"}},
        {"SendParaDlg", "verticalLayout_4", kNested, {"comboBox_SendCard"}},
        {"SendParaDlg", "horizontalLayout_2", "frame_port", {"label_3", "verticalLayout_3"}},
        {"SendParaDlg", "verticalLayout_3", kNested, {"comboBox_Port"}},
        {"SendParaDlg", "horizontalLayout_3", "frame_recvCard", {"label_4", "verticalLayout_5"}},
        {"SendParaDlg", "verticalLayout_5", kNested, {"comboBox_RecvCard"}},
        {"SendParaDlg", "horizontalLayout", kNested, {kSpacer, "btn_send"}},
        {"ReadbackScreenParaDlg", "verticalLayout_2", "ReadbackScreenParaDlg", {"frame_3", "horizontalLayout_4"}},
        {"ReadbackScreenParaDlg", "verticalLayout", "frame_3", {"frame_sendCard", "frame_reacvCard"}},
        {"ReadbackScreenParaDlg", "gridLayout", "frame_sendCard", {}},
        {"ReadbackScreenParaDlg", "gridLayout_2", "frame_reacvCard", {}},
        {"ReadbackScreenParaDlg", "horizontalLayout_4", kNested, {kSpacer, "pushButton_readBack"}},
        {"GuideSettingMainPanel", "gridLayout_2", "GuideSettingMainPanel", {}},
        {"GuideSettingMainPanel", "horizontalLayout", "groupBox",
         {kSpacer, "radioButtonSingleColor", kSpacer, "radioButtonFullColor", kSpacer}},
        {"GuideSettingMainPanel", "gridLayout", "groupBox_moduleMsg", {}},
        {"SettingStep5", "gridLayout", "SettingStep5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.layout);
        const std::unique_ptr<QWidget> host = build(c.form);
        QLayout* layout = only<QLayout>(*host, c.layout);
        ASSERT_NE(layout, nullptr);
        if (c.owner) {
            // The outermost layout belongs to the host, which only() cannot find because it
            // searches below the host, so the host's name is tried first.
            const QWidget* owner = host->objectName() == c.owner ? host.get() : only<QWidget>(*host, c.owner);
            ASSERT_NE(owner, nullptr);
            // A widget has one layout of its own and returns just that one, so a layout nested
            // deeper would not pass as the owner's.
            EXPECT_EQ(owner->layout(), layout);
        } else {
            // A nested layout has the surrounding layout as its parent. The parent cannot be null
            // here, as the layout was found below the host.
            EXPECT_FALSE(layout->parent()->isWidgetType()) << "nested in another layout";
        }
        // A grid's order of items says nothing about where they stand, so its empty member list is
        // not compared and the row checks the owner alone.
        if (qobject_cast<QGridLayout*>(layout))
            continue;
        std::vector<std::string> members;
        for (int member = 0; member < layout->count(); ++member)
            members.push_back(memberOf(layout->itemAt(member)));
        EXPECT_EQ(members, c.members);
    }
}

TEST(SubDialogForms, ControlsHaveTheirSizeLimits)
{
    // Qt's own maximum for a widget without a limit. Together with a minimum of 0 it states that
    // the form sets no limit, as for btn_cancle, whose two neighbouring buttons have a minimum
    // height of 35.
    constexpr int kFree = QWIDGETSIZE_MAX;
    const struct {
        const char* form;
        const char* widget;
        QSize minimum;
        QSize maximum;
    } cases[] = {
        {"CustomUnitBox", "btnBack", {0, 30}, {kFree, kFree}},
        {"CustomUnitBox", "btnReset", {0, 30}, {kFree, kFree}},
        {"CustomUnitBox", "btnOK", {0, 30}, {kFree, kFree}},
        {"CustomUnitBox", "btnCancel", {0, 30}, {kFree, kFree}},
        {"DataGroupSwapDlg", "comboBox", {0, 0}, {kFree, kFree}},
        {"DataGroupSwapDlg", "btn_send", {0, 35}, {kFree, kFree}},
        {"DataGroupSwapDlg", "btn_applay", {0, 35}, {kFree, kFree}},
        {"DataGroupSwapDlg", "btn_cancle", {0, 0}, {kFree, kFree}},
        {"ReadbackScreenParaDlg", "comboBox_sendCard", {0, 30}, {kFree, kFree}},
        {"ReadbackScreenParaDlg", "comboBox_port", {0, 30}, {kFree, kFree}},
        {"ReadbackScreenParaDlg", "comboBox_recvCard", {0, 30}, {kFree, kFree}},
        {"ReadbackScreenParaDlg", "comboBox_paraType", {0, 30}, {kFree, kFree}},
        {"GuideSettingMainPanel", "groupBox", {0, 0}, {kFree, 52}},
        {"GuideSettingMainPanel", "radioButtonSingleColor", {0, 20}, {kFree, kFree}},
        {"GuideSettingMainPanel", "radioButtonFullColor", {0, 20}, {kFree, kFree}},
        {"GuideSettingMainPanel", "label", {0, 20}, {kFree, 20}},
        {"GuideSettingMainPanel", "comboBox_scan", {0, 0}, {kFree, 20}},
        {"GuideSettingMainPanel", "comboBox_PortType", {0, 0}, {kFree, 20}},
        {"GuideSettingMainPanel", "comboBox_RGB", {0, 0}, {kFree, 20}},
        {"GuideSettingMainPanel", "pushButton_2", {0, 25}, {kFree, kFree}},
        {"GuideSettingMainPanel", "pushButton_3", {0, 25}, {kFree, kFree}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.widget);
        const std::unique_ptr<QWidget> host = build(c.form);
        const QWidget* widget = only<QWidget>(*host, c.widget);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->minimumWidth(), c.minimum.width());
        EXPECT_EQ(widget->minimumHeight(), c.minimum.height());
        EXPECT_EQ(widget->maximumWidth(), c.maximum.width());
        EXPECT_EQ(widget->maximumHeight(), c.maximum.height());
    }
}

// Each row names the cell in which an item starts and the cells it spans. Only selected cells are
// listed, so an item missing from the table is not checked.
TEST(SubDialogForms, GridsPlaceTheirCells)
{
    const struct {
        const char* form;
        const char* layout;
        const char* widget; // null: the spacer in the cell
        int row;
        int column;
        int rowSpan;
        int columnSpan;
        // Compared with the text from memberOf(), and needed only where the widget is null. Rows
        // with a widget leave it out.
        const char* spacer = nullptr; // what the spacer in the cell is
    } cases[] = {
        {"ReadbackScreenParaDlg", "gridLayout", "comboBox_port", 1, 1, 1, 1},
        {"ReadbackScreenParaDlg", "gridLayout_2", "label_4", 1, 0, 1, 1},
        {"GuideSettingMainPanel", "gridLayout_2", "groupBox", 0, 0, 1, 4},
        {"GuideSettingMainPanel", "gridLayout_2", "groupBox_moduleMsg", 1, 0, 1, 4},
        {"GuideSettingMainPanel", "gridLayout_2", "checkBox_3", 2, 1, 1, 1},
        {"GuideSettingMainPanel", "gridLayout_2", "pushButton_3", 2, 3, 1, 1},
        {"GuideSettingMainPanel", "gridLayout", "label", 0, 0, 1, 3},
        {"GuideSettingMainPanel", "gridLayout", nullptr, 0, 3, 1, 1, "horizontal spacer 40 x 20"},
        {"GuideSettingMainPanel", "gridLayout", "comboBox_scan", 1, 3, 1, 1},
        {"GuideSettingMainPanel", "gridLayout", "sBox_Row", 2, 1, 1, 1},
        {"GuideSettingMainPanel", "gridLayout", "comboBox_138", 3, 1, 1, 1},
        {"GuideSettingMainPanel", "gridLayout", "label_RGB", 3, 2, 1, 1},
        {"GuideSettingMainPanel", "gridLayout", "sBox_RowPort", 4, 1, 1, 1},
        {"GuideSettingMainPanel", "gridLayout", nullptr, 4, 2, 1, 2, "horizontal spacer 214 x 20"},
        {"SettingStep5", "gridLayout", "label", 0, 0, 3, 4},
        {"SettingStep5", "gridLayout", "pushButton", 1, 1, 2, 1},
        {"SettingStep5", "gridLayout", "pushButton_5", 2, 4, 1, 1},
        {"SettingStep5", "gridLayout", "pushButton_6", 2, 5, 1, 1},
        {"SettingStep5", "gridLayout", "tableView", 3, 0, 1, 6},
        {"SettingStep5", "gridLayout", nullptr, 4, 1, 1, 1, "horizontal spacer 825 x 20"},
        {"SettingStep5", "gridLayout", "pushButton_2", 4, 2, 1, 1},
        {"SettingStep5", "gridLayout", "pushButton_3", 4, 3, 1, 2},
        {"SettingStep5", "gridLayout", "pushButton_4", 4, 5, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + (c.widget ? c.widget : "spacer"));
        const std::unique_ptr<QWidget> host = build(c.form);
        QGridLayout* grid = only<QGridLayout>(*host, c.layout);
        ASSERT_NE(grid, nullptr);
        // Stays -1 until an item starting in the wanted cell is found, which also ends the loop.
        int index = -1;
        for (int item = 0; item < grid->count() && index < 0; ++item) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(item, &row, &column, &rowSpan, &columnSpan);
            // The starting cell is compared, not the area covered, because items may overlap: in
            // SettingStep5 the label at 0, 0 spans three rows and four columns, and pushButton
            // starts inside that area at 1, 1.
            if (row == c.row && column == c.column)
                index = item;
        }
        // Ends the test before itemAt() is asked for index -1.
        ASSERT_GE(index, 0) << "nothing starts in the cell";
        QLayoutItem* item = grid->itemAt(index);
        if (c.widget) {
            ASSERT_NE(item->widget(), nullptr);
            EXPECT_EQ(item->widget()->objectName(), c.widget);
        } else {
            // Without this check a widget or layout in the cell would go to memberOf() and be
            // reported by its name instead of as the wrong kind of item.
            ASSERT_NE(item->spacerItem(), nullptr);
            EXPECT_EQ(memberOf(item), c.spacer);
        }
        // Asked again because the variables in the search loop ended with it. The span completes
        // the check: the spacer at 4, 2 in GuideSettingMainPanel has to cover two columns, up to
        // the right edge of the four-column grid.
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(rowSpan, c.rowSpan);
        EXPECT_EQ(columnSpan, c.columnSpan);
    }
}

TEST(SubDialogForms, FontsFramesAndTheTracingTable)
{
    const std::unique_ptr<QWidget> customUnitBox = build("CustomUnitBox");
    const QFont enableFont = only<QCheckBox>(*customUnitBox, "checkBox")->font();
    // The size is given in points; a font sized in pixels would answer -1.
    EXPECT_EQ(enableFont.pointSize(), 12);
    EXPECT_TRUE(enableFont.bold());

    const std::unique_ptr<QWidget> swap = build("DataGroupSwapDlg");
    const QFont tableFont = only<QTableWidget>(*swap, "tableWidget")->font();
    // family() returns the name that was asked for, not the font the system found for it, so the
    // check also holds on a machine without this font.
    EXPECT_EQ(tableFont.family(), QStringLiteral("微软雅黑"));
    EXPECT_EQ(tableFont.pointSize(), 10);

    const std::unique_ptr<QWidget> send = build("SendParaDlg");
    // A QFrame starts without any frame, so a styled panel has to come from the form. For the
    // readback dialog the raised shadow is checked as well.
    for (const char* name : {"frame_paraType", "frame_sendCard", "frame_port", "frame_recvCard"})
        EXPECT_EQ(only<QFrame>(*send, name)->frameShape(), QFrame::StyledPanel) << name;
    const std::unique_ptr<QWidget> readback = build("ReadbackScreenParaDlg");
    for (const char* name : {"frame_3", "frame_sendCard", "frame_reacvCard"}) {
        EXPECT_EQ(only<QFrame>(*readback, name)->frameShape(), QFrame::StyledPanel) << name;
        EXPECT_EQ(only<QFrame>(*readback, name)->frameShadow(), QFrame::Raised) << name;
    }

    const std::unique_ptr<QWidget> tracing = build("SettingStep5");
    const QTableView* table = only<QTableView>(*tracing, "tableView");
    // Compares the style sheet as written on the table itself, character by character, and not the
    // colour that is painted in the end.
    EXPECT_EQ(table->styleSheet(), "background-color: rgb(135, 135, 135);");
    // Item views have a margin of 16 by default, so 0 shows that the form sets it.
    EXPECT_EQ(table->autoScrollMargin(), 0);
}

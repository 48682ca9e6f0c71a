// Finding a caption in a picture of the screen: where widgets draw it (at any
// quarter of a pixel, on any light background), and only where it stands whole
// and enabled.
#include "ShownText.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QSize kScreen(320, 120);
const QColor kPanel(0xF4, 0xF6, 0xF9);

struct Drawn {
    QString text;
    QPointF at; // the baseline's start
    QColor colour;
};

const QColor kSelection(0x30, 0x8C, 0xC6);

// A picture of the panel's colour with the texts on it, as a widget draws them.
QImage pictureWith(const QList<Drawn>& texts)
{
    QImage picture(kScreen, QImage::Format_RGB32);
    picture.fill(kPanel);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(13);
    QPainter painter(&picture);
    painter.setFont(font);
    for (const Drawn& drawn : texts) {
        // Light text stands on a selected row.
        if (qGray(drawn.colour.rgb()) > 200)
            painter.fillRect(QRectF(drawn.at - QPointF(10, 20), QSizeF(200, 30)), kSelection);
        painter.setPen(drawn.colour);
        painter.drawText(drawn.at, drawn.text);
    }
    return picture;
}

TEST(ShownTextTest, FindsACaptionWholeAndEnabledFirstInReadingOrder)
{
    ShownText::ensureApplication();
    const struct {
        const char* name;
        QList<Drawn> shown;
        QString sought;
        // The left end of the text found and the baseline it stands on; none for not found.
        std::optional<QPoint> at;
    } cases[] = {
        {"at a whole pixel", {{QStringLiteral("Send"), QPointF(40, 50), Qt::black}}, QStringLiteral("Send"),
         QPoint(40, 50)},
        {"half a pixel on", {{QString::fromUtf8("接收卡"), QPointF(40.5, 50), Qt::black}}, QString::fromUtf8("接收卡"),
         QPoint(40, 50)},
        {"the upper of two",
         {{QStringLiteral("OK"), QPointF(200, 90), Qt::black}, {QStringLiteral("OK"), QPointF(30, 30), Qt::black}},
         QStringLiteral("OK"), QPoint(30, 30)},
        {"only the start of a word", {{QStringLiteral("SendToHW"), QPointF(40, 50), Qt::black}}, QStringLiteral("Send"),
         std::nullopt},
        {"white on the selection's blue", {{QStringLiteral("192.0.2.3"), QPointF(40, 50), Qt::white}},
         QStringLiteral("192.0.2.3"), QPoint(40, 50)},
        {"grey, as disabled", {{QStringLiteral("Send"), QPointF(40, 50), QColor(0xA0, 0xA0, 0xA0)}},
         QStringLiteral("Send"), std::nullopt},
        {"a thin letter where a space is", {{QStringLiteral("UpDate PlayerBox"), QPointF(40, 50), Qt::black}},
         QStringLiteral("IP"), std::nullopt},
        {"another text", {{QStringLiteral("Save"), QPointF(40, 50), Qt::black}}, QStringLiteral("Send"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QRect> found = ShownText::find(pictureWith(c.shown), c.sought);
        EXPECT_EQ(found.has_value(), c.at.has_value());
        if (!found || !c.at)
            continue;
        // The letters start within a pixel of where they were drawn and stand on the baseline.
        EXPECT_LE(qAbs(found->left() - c.at->x()), 1);
        EXPECT_LE(qAbs(found->bottom() - c.at->y()), 1);
        EXPECT_GT(found->width(), 4);
    }
}

// The words of a longer caption stand apart: every showing tells them.
TEST(ShownTextTest, FindsEveryShowingInReadingOrder)
{
    ShownText::ensureApplication();
    const QImage picture = pictureWith({{QStringLiteral("Send"), QPointF(200, 90), Qt::black},
                                        {QStringLiteral("Send Card"), QPointF(20, 30), Qt::black},
                                        {QStringLiteral("SendToHW"), QPointF(20, 60), Qt::black}});
    const QVector<QRect> found = ShownText::findAll(picture, QStringLiteral("Send"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_LE(qAbs(found[0].left() - 20), 1);
    EXPECT_LE(qAbs(found[1].left() - 200), 1);
    EXPECT_EQ(ShownText::find(picture, QStringLiteral("Send")), found[0]);
}

} // namespace

// A Word document through the real LibreOffice into the edited window.
#include "InsertionFixture.h"

#include "OfficeFixtures.h"
#include "OfficePages.h"
#include "archive/DataFolder.h"
#include "records/TableData.h"

#include <QFileInfo>

namespace {

class OfficeConversionInsertTest : public InsertionFixture {};

TEST_F(OfficeConversionInsertTest, WordDocumentPagesComeFromLibreOffice)
{
    // Made now, so that its data folder is the one under the test's home.
    pane->setOfficePages(std::make_unique<OfficePages>());
    const QString document = OfficeFixtures::generated(QStringLiteral("document.docx"));
    ASSERT_FALSE(document.isEmpty()) << "LibreOffice could not make the document";
    ASSERT_TRUE(pane->checkOfficeInstalled());
    dialogs().fileAnswers.enqueue(document);
    pane->slotInsertDocument();
    ASSERT_EQ(materialsOf(window).size(), 1u);
    const auto& pages = static_cast<TableData&>(materialsOf(window)[0]->data());
    EXPECT_EQ(pages.itemtype, 16);
    ASSERT_EQ(pages.imgList.size(), 2u) << "the blank page is left out";
    for (const std::string& page : pages.imgList) {
        const QFileInfo info(QString::fromStdString(page));
        EXPECT_TRUE(info.exists()) << page;
        EXPECT_EQ(info.absolutePath(), QDir(getTempDocDirPath()).canonicalPath() + QStringLiteral("/document"));
    }
}

} // namespace

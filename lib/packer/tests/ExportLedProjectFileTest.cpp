#include "ExportLedProjectFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const kAbcMd5 = "900150983cd24fb0d6963f7d28e17f72";

struct Source {
    std::string path;
    std::string md5;
};

// A project on disk: media files under media/, the program file, an output folder.
class PackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path();
        QDir(root_).mkpath("media/v1.0");
        QDir(root_).mkpath("out");
        writeFile("media/a.jpg", "abc");
        writeFile("media/b.png", "abc"); // same content as a.jpg
        writeFile("media/c.mp4", "hello");
        writeFile("media/v1.0/noext", "x");
        writeFile("proj.kvpro", projectXml());
    }

    void writeFile(const QString& relative, const QByteArray& content)
    {
        QFile file(root_ + "/" + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    std::string media(const char* name) const { return (root_ + "/media/" + name).toStdString(); }

    // Media paths stand in the records of their materials, as the player writes them.
    QByteArray projectXml() const
    {
        const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                "<LedFile><DisplayDeviceManager><DisplayDevice>"
                                "<Act><FragmentData><uid>prog-one</uid></FragmentData>"
                                "<ActContent><WindowData><uid>w1</uid></WindowData>"
                                "<Material_Type>11</Material_Type><ImageData><path>" + media("a.jpg") + "</path></ImageData>"
                                "<Material_Type>11</Material_Type><ImageData><path>" + media("a.jpg") + "</path></ImageData>"
                                "</ActContent></Act>"
                                "<Act><FragmentData><uid>../x</uid></FragmentData>"
                                "<ActContent><ImageData><path>" + media("b.png") + "</path></ImageData>"
                                "<MediaData><widgetdisplaypath>/nowhere/gone.avi</widgetdisplaypath></MediaData>"
                                "<WebData><url>http://example.test/x</url></WebData>"
                                "<TableData><RTFpath>media\\a.rtf</RTFpath></TableData></ActContent></Act>"
                                "<Act><FragmentData><uid></uid></FragmentData>"
                                "<ActContent><MediaData><widgetdisplaypath>" + media("c.mp4") + "</widgetdisplaypath></MediaData>"
                                "<ImageData><path>" + media("v1.0/noext") + "</path></ImageData></ActContent></Act>"
                                "</DisplayDevice></DisplayDeviceManager></LedFile>\n";
        return QByteArray::fromStdString(xml);
    }

    int pack(int mode, const QString& target)
    {
        EXPORT_PARA para;
        para.targetFolder = target.toStdWString();
        para.projectFile = (root_ + "/proj.kvpro").toStdWString();
        para.mode = mode;
        return ExportLedProjectFile(&para);
    }

    QString out() const { return root_ + "/out"; }

    static QStringList entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    static TiXmlDocument load(const QString& path)
    {
        TiXmlDocument doc;
        EXPECT_TRUE(doc.LoadFile(path.toStdString())) << path.toStdString();
        return doc;
    }

    static std::vector<Source> sources(const QString& path)
    {
        std::vector<Source> list;
        TiXmlDocument doc = load(path);
        const TiXmlElement* root = doc.RootElement();
        EXPECT_EQ(std::string(root ? root->Value() : ""), "sources");
        for (const TiXmlElement* s = root ? root->FirstChildElement("source") : nullptr; s;
             s = s->NextSiblingElement("source")) {
            const char* md5 = s->FirstChildElement("md5")->GetText();
            list.push_back({s->FirstChildElement("path")->GetText(), md5 ? md5 : ""});
        }
        return list;
    }

    static void collect(const TiXmlNode* node, const char* name, std::vector<const TiXmlElement*>& found)
    {
        for (const TiXmlElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (e->ValueStr() == name)
                found.push_back(e);
            collect(e, name, found);
        }
    }

    // The n-th element of that name in document order, or null.
    static const TiXmlElement* nth(const TiXmlNode* node, const char* name, size_t n)
    {
        std::vector<const TiXmlElement*> found;
        collect(node, name, found);
        return n < found.size() ? found[n] : nullptr;
    }

    static std::string xmlText(const TiXmlDocument& doc)
    {
        TiXmlPrinter printer;
        doc.Accept(&printer);
        return printer.Str();
    }

    // What the packer writes to the standard error stream while work runs.
    static std::string capturedStderr(const std::function<void()>& work)
    {
        std::fflush(stderr);
        FILE* capture = std::tmpfile();
        const int saved = ::dup(2);
        ::dup2(::fileno(capture), 2);
        work();
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        std::string text;
        std::rewind(capture);
        for (int c; (c = std::fgetc(capture)) != EOF;)
            text += char(c);
        std::fclose(capture);
        return text;
    }

    static std::string text(const TiXmlElement* e) { return e && e->GetText() ? e->GetText() : ""; }
    static std::string attribute(const TiXmlElement* e, const char* name)
    {
        const char* value = e ? e->Attribute(name) : nullptr;
        return value ? value : "";
    }

    QTemporaryDir dir_;
    QString root_;
};

TEST_F(PackerTest, BackupRewritesMediaToResourceNamesAndListsEachFileOnce)
{
    ASSERT_EQ(pack(0, out()), 0);
    EXPECT_EQ(entries(out()), QStringList({"proj.kvpro0_", "proj.kvpro0_source"}));

    TiXmlDocument doc = load(out() + "/proj.kvpro0_");
    ASSERT_NE(doc.FirstChild(), nullptr);
    EXPECT_NE(doc.FirstChild()->ToDeclaration(), nullptr) << "the backup keeps the declaration";

    const std::string abc = std::string("./resources/") + kAbcMd5;
    const TiXmlElement* a1 = nth(&doc, "path", 0);
    const TiXmlElement* a2 = nth(&doc, "path", 1);
    const TiXmlElement* b = nth(&doc, "path", 2);
    EXPECT_EQ(text(a1), abc + ".jpg");
    EXPECT_EQ(attribute(a1, "sourcename"), "a.jpg");
    EXPECT_EQ(text(a2), abc + ".jpg");
    EXPECT_EQ(text(b), abc + ".png");
    EXPECT_EQ(attribute(b, "sourcename"), "b.png");
    EXPECT_EQ(text(nth(&doc, "widgetdisplaypath", 1)), "./resources/5d41402abc4b2a76b9719d911017c592.mp4");
    // A file without an extension is no picture: left out, as it stands.
    EXPECT_EQ(text(nth(&doc, "path", 3)), media("v1.0/noext"));

    // Unreadable files and relative paths stay as they were.
    EXPECT_EQ(text(nth(&doc, "widgetdisplaypath", 0)), "/nowhere/gone.avi");
    EXPECT_EQ(attribute(nth(&doc, "widgetdisplaypath", 0), "sourcename"), "");
    EXPECT_EQ(text(nth(&doc, "url", 0)), "http://example.test/x");
    EXPECT_EQ(text(nth(&doc, "RTFpath", 0)), "media\\a.rtf");
    EXPECT_EQ(text(nth(&doc, "uid", 0)), "prog-one");

    const std::vector<Source> list = sources(out() + "/proj.kvpro0_source");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].path, media("a.jpg"));
    EXPECT_EQ(list[0].md5, kAbcMd5);
    EXPECT_EQ(list[1].path, "/nowhere/gone.avi");
    EXPECT_EQ(list[1].md5, "");
    EXPECT_EQ(list[2].path, "http://example.test/x");
    EXPECT_EQ(list[2].md5, "");
    EXPECT_EQ(list[3].path, media("c.mp4"));
}

TEST_F(PackerTest, ExportWritesOneDocumentPerProgramInsideTheTarget)
{
    ASSERT_EQ(pack(1, out()), 0);
    // "../x" becomes a plain name; an empty uid names the program "actname".
    EXPECT_EQ(entries(out()), QStringList({"proj.kvpro1_prog-one", "proj.kvpro1_prog-onesource",
                                           "proj.kvpro2_.._x", "proj.kvpro2_.._xsource",
                                           "proj.kvpro3_actname", "proj.kvpro3_actnamesource"}));
    EXPECT_EQ(entries(root_), QStringList({"media", "out", "proj.kvpro"}));

    TiXmlDocument first = load(out() + "/proj.kvpro1_prog-one");
    EXPECT_EQ(first.FirstChild()->ToDeclaration(), nullptr);
    const TiXmlElement* root = first.RootElement();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ValueStr(), "LedFile");
    ASSERT_NE(root->FirstChildElement("Act"), nullptr);
    EXPECT_EQ(root->FirstChildElement("Act")->NextSiblingElement(), nullptr);
    const TiXmlElement* path = nth(&first, "path", 0);
    EXPECT_EQ(text(path), media("a.jpg"));
    EXPECT_EQ(attribute(path, "MD5"), kAbcMd5);

    const std::vector<Source> one = sources(out() + "/proj.kvpro1_prog-onesource");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].md5, kAbcMd5);
    // Each program lists its own files: b.png is listed again in program 2.
    const std::vector<Source> two = sources(out() + "/proj.kvpro2_.._xsource");
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[0].path, media("b.png"));
    EXPECT_EQ(two[0].md5, kAbcMd5);
}

TEST_F(PackerTest, OtherModesListMediaButLeaveTheTextsAlone)
{
    ASSERT_EQ(pack(7, out()), 0);
    TiXmlDocument doc = load(out() + "/proj.kvpro0_");
    const TiXmlElement* path = nth(&doc, "path", 0);
    EXPECT_EQ(text(path), media("a.jpg"));
    EXPECT_EQ(attribute(path, "sourcename"), "");
    EXPECT_EQ(attribute(path, "MD5"), "");
    EXPECT_EQ(sources(out() + "/proj.kvpro0_source").size(), 4u);
}

TEST_F(PackerTest, EmptyTargetWritesBesideTheProjectFile)
{
    ASSERT_EQ(pack(0, QString()), 0);
    EXPECT_TRUE(QFile::exists(root_ + "/proj.kvpro0_"));
    EXPECT_TRUE(QFile::exists(root_ + "/proj.kvpro0_source"));
}

TEST_F(PackerTest, UnreadableProjectFailsAndWritesNothing)
{
    writeFile("proj.kvpro", "<LedFile><DisplayDeviceManager>"); // cut short
    EXPECT_EQ(pack(0, out()), -1);
    // Nested deeper than the recursive parser's stack could take.
    writeFile("proj.kvpro", "<LedFile>" + QByteArray("<a>").repeated(300000) + QByteArray("</a>").repeated(300000)
                                + "</LedFile>");
    EXPECT_EQ(pack(0, out()), -1);
    // As deep, each tag hiding "/>" in a quoted value.
    writeFile("proj.kvpro", "<LedFile>" + QByteArray("<a x=\"/>\">").repeated(40000));
    EXPECT_EQ(pack(1, out()), -1);
    QFile::remove(root_ + "/proj.kvpro");
    EXPECT_EQ(pack(1, out()), -1);
    EXPECT_TRUE(entries(out()).isEmpty());
    EXPECT_EQ(ExportLedProjectFile(nullptr), -1);
}

// A received project may name devices, FIFOs, sockets, links and private files:
// none is read or bundled, each is reported; the packer neither blocks nor runs on.
TEST_F(PackerTest, TakesOnlyPlainFilesOfTheKindTheirMaterialPlays)
{
    QDir(root_).mkpath("home/.ssh");
    writeFile("home/.ssh/id_rsa", "PRIVATE KEY");
    ASSERT_EQ(::mkfifo((root_ + "/media/pipe.mp4").toUtf8().constData(), 0600), 0);
    ASSERT_EQ(::symlink((root_ + "/media/a.jpg").toUtf8().constData(), (root_ + "/media/link.jpg").toUtf8().constData()), 0);
    const QByteArray socketPath = (root_ + "/media/sock.avi").toUtf8();
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::strcpy(address.sun_path, socketPath.constData());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    struct Refused {
        const char* record;
        const char* field;
        std::string path;
    };
    const Refused refused[] = {
        {"MediaData", "widgetdisplaypath", "/dev/zero"},
        {"MediaData", "widgetdisplaypath", (root_ + "/media/pipe.mp4").toStdString()},
        {"MediaData", "widgetdisplaypath", socketPath.toStdString()},
        {"ImageData", "path", (root_ + "/media/link.jpg").toStdString()},
        {"ImageData", "path", (root_ + "/home/.ssh/id_rsa").toStdString()},
        {"GifData", "widgetdisplaypath", media("a.jpg")}, // a picture is no GIF
    };
    std::string content;
    for (const Refused& r : refused)
        content += std::string("<") + r.record + "><" + r.field + ">" + r.path + "</" + r.field + "></" + r.record + ">";
    writeFile("proj.kvpro", QByteArray::fromStdString("<LedFile><Act><ActContent>" + content + "<ImageData><path>"
                                                      + media("b.png") + "</path></ImageData></ActContent></Act></LedFile>"));

    const std::string report = capturedStderr([&] { EXPECT_EQ(pack(0, out()), 0); });
    ::close(sock);
    const std::vector<Source> list = sources(out() + "/proj.kvpro0_source");
    ASSERT_EQ(list.size(), 1u) << "only the picture is bundled";
    EXPECT_EQ(list[0].path, media("b.png"));
    const std::string written = xmlText(load(out() + "/proj.kvpro0_"));
    for (const Refused& r : refused) {
        EXPECT_NE(report.find(r.path + " left out of the bundle"), std::string::npos) << r.path << "\n" << report;
        EXPECT_NE(written.find(">" + r.path + "<"), std::string::npos) << r.path << " stays as it was";
    }
}

TEST_F(PackerTest, WriteFailureIsReported)
{
    EXPECT_EQ(pack(0, root_ + "/no/such/folder"), -1);
    EXPECT_EQ(pack(1, root_ + "/no/such/folder"), -1);
}

} // namespace

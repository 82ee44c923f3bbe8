// The committed pictures and icons are what resources/*.svg render to today:
// make_pictures renders the SVGs into a scratch folder, and every file it
// writes is compared with the one of the same name in resources/.
//
// Each file names the renderer that made it (Qt and libjpeg-turbo, stamped
// by make_pictures). Rendered by that same renderer, a file must come out
// byte for byte as committed. Another Qt's SVG renderer draws the edges of
// curves a little differently (Qt 6.8 against 6.4: up to 16 levels at the
// rounded corners of the calculate picture, 0.18 levels on average there),
// so with another renderer the pixels are compared within a tolerance: no
// channel of a pixel off by more than kMaxDifference levels, and on average
// no more than kMeanDifference. A shape moved by a pixel or a colour changed
// in the SVG without `make pictures` exceeds that.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kMaxDifference = 32;
constexpr double kMeanDifference = 0.5;

const char *const kFiles[] = {
    "header.jpg",      "calculate.jpg",    "information.jpg",  "MAINICON.png",
    "MAINICON-64.png", "MAINICON-128.png", "MAINICON-256.png",
};

QByteArray Read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

// The renderer stamped into a file: a JPEG's XMP CreatorTool, a PNG's
// Software text.
QString Renderer(const QByteArray &bytes)
{
    const QByteArray key("xmp:CreatorTool=\"");
    const qsizetype at = bytes.indexOf(key);
    if (at >= 0) {
        const qsizetype from = at + key.size();
        return QString::fromUtf8(bytes.mid(from, bytes.indexOf('"', from) - from));
    }
    return QImage::fromData(bytes).text(QStringLiteral("Software"));
}

// The scratch folder with what make_pictures renders, once per process.
const QTemporaryDir &Rendered()
{
    static const QTemporaryDir scratch = [] {
        QTemporaryDir dir;
        QProcess generator;
        generator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        generator.start(QStringLiteral(RECHNER_MAKE_PICTURES), {QStringLiteral(RECHNER_RESOURCES_DIR), dir.path()});
        if (!generator.waitForFinished(60000) || generator.exitStatus() != QProcess::NormalExit
            || generator.exitCode() != 0)
            ADD_FAILURE() << "make_pictures failed: " << generator.errorString().toStdString();
        return dir;
    }();
    return scratch;
}

class GeneratedPictures : public testing::TestWithParam<const char *> {};

TEST_P(GeneratedPictures, AreWhatTheSvgRendersTo)
{
    const QString name = QString::fromLatin1(GetParam());
    const QByteArray committed = Read(QDir(QStringLiteral(RECHNER_RESOURCES_DIR)).filePath(name));
    const QByteArray rendered = Read(QDir(Rendered().path()).filePath(name));
    ASSERT_FALSE(rendered.isEmpty());
    const QString madeWith = Renderer(committed);
    const QString here = Renderer(rendered);
    ASSERT_FALSE(madeWith.isEmpty()) << "resources/" << GetParam() << " names no renderer";

    if (madeWith == here) {
        EXPECT_TRUE(committed == rendered) << "resources/" << GetParam() << " differs from what " << here.toStdString()
                                           << " renders now (make pictures rewrites it)";
        return;
    }
    const QImage a = QImage::fromData(committed).convertToFormat(QImage::Format_RGB888);
    const QImage b = QImage::fromData(rendered).convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(a.size(), b.size());
    int most = 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *p = a.constScanLine(y);
        const uchar *q = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            int pixel = 0;
            for (int c = 0; c < 3; ++c)
                pixel = std::max(pixel, std::abs(int(p[3 * x + c]) - int(q[3 * x + c])));
            most = std::max(most, pixel);
            sum += pixel;
        }
    }
    const double mean = sum / (double(a.width()) * a.height());
    std::printf("%s: made with %s, rendered here with %s: pixels differ by up to %d levels, %.3f on average\n",
                GetParam(), qPrintable(madeWith), qPrintable(here), most, mean);
    EXPECT_LE(most, kMaxDifference) << "resources/" << GetParam();
    EXPECT_LE(mean, kMeanDifference) << "resources/" << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Resources, GeneratedPictures, testing::ValuesIn(kFiles), [](const auto &info) {
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '.' || c == '-'; }, '_');
    return name;
});

// The generator writes the files above and no other.
TEST(GeneratedPicturesList, IsWhatTheGeneratorWrites)
{
    QStringList expected;
    for (const char *file : kFiles)
        expected << QString::fromLatin1(file);
    expected.sort();
    EXPECT_EQ(QDir(Rendered().path()).entryList(QDir::Files, QDir::Name), expected);
}

}  // namespace

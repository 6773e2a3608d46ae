// Our metafiles opened by programs that share no code with our writers:
// LibreOffice renders the EMF and the WMF, libwmf's wmf2svg and emf2svg
// convert them (and Inkscape renders a frame of one-pixel lines). The pictures they render must show the chart's bars, texts
// and titles where our own bitmap of the chart shows them.
#include "ChartFixture.h"

#include "chart/metafile/ChartPictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <cmath>

using namespace metafile;
using namespace metafile::test;

namespace {

const QSize ChartSize(400, 300);
const ChartDrawer sampleChart = [](QPainter& p, const QRect& r) { drawSampleChart(p, r); };

struct ToolRun {
    int exitCode = -1;
    QString output;
};

ToolRun run(const QString& program, const QStringList& args, const QString& workDir, int timeoutMs = 90000)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " is missing: run scripts/install-deps.sh --test";
        return {};
    }
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(path, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

// The texts of an SVG's text elements, run together in file order (some
// converters write one element per character).
QString svgTexts(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(f.readAll());
    QString texts;
    static const QRegularExpression element("<text[^>]*>(?:<!\\[CDATA\\[)?([^<\\]]*)");
    for (const QRegularExpressionMatch& m : element.globalMatch(svg))
        texts += m.captured(1);
    return texts;
}

// The text of every text element of an SVG, tags inside them dropped (some
// converters nest spans), run together in file order.
QString svgTextContent(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString svg = QString::fromUtf8(f.readAll());
    static const QRegularExpression element("<text\\b[^>]*>(.*?)</text>",
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag("<[^>]*>");
    QString texts;
    for (const QRegularExpressionMatch& m : element.globalMatch(svg))
        texts += QString(m.captured(1)).remove(tag);
    return texts;
}

// LibreOffice converting one file of `dir` to `format`, with a profile of
// its own; the converted file's path.
QString officeConvert(const QDir& dir, const QString& file, const QString& format)
{
    const ToolRun office = run("soffice",
                               {"--headless", "-env:UserInstallation=file://" + dir.filePath("profile"), "--convert-to",
                                format, "--outdir", dir.path(), dir.filePath(file)},
                               dir.path());
    EXPECT_EQ(office.exitCode, 0) << office.output.toStdString();
    return dir.filePath(QFileInfo(file).completeBaseName() + "." + format);
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The share of a region's pixels that are close to a colour.
double share(const QImage& image, const QRect& region, const QColor& color)
{
    const QRect r = region.intersected(image.rect());
    if (r.isEmpty())
        return 0;
    int hits = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            hits += near(image.pixelColor(x, y), color, 40) ? 1 : 0;
    return double(hits) / (r.width() * r.height());
}

// Where the chart's panel stands in a rendering that may hold it anywhere
// (LibreOffice lays it on a page): the bounding box of the panel colour.
QRect findPanel(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), PanelColor, 8))
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage renderSvg(const QString& fileName, const QSize& size)
{
    QSvgRenderer svg(fileName);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (svg.isValid()) {
        QPainter p(&image);
        svg.render(&p);
    }
    return image;
}

struct Probe {
    QString what;
    QRect region;  // in chart pixels
    QColor color;
    double least;  // share of the region in that colour
};

// What must be seen where: the bars in their colours, the titles' ink, the
// empty panel beside the plot.
QVector<Probe> chartProbes()
{
    const SampleChartLayout l = sampleChartLayout(QRect(QPoint(0, 0), ChartSize));
    QVector<Probe> probes;
    for (int i = 0; i < int(l.bars.size()); ++i)
        probes.push_back({QString("bar %1").arg(i), l.bars[i].adjusted(4, 4, -4, -4), BarColors[i], i == 3 ? 0.1 : 0.9});
    probes.push_back({"title", l.title, QColor(0, 0, 128), 0.05});
    probes.push_back({"axis title", QRect(l.axisTitle.center() - QPoint(6, 20), QSize(12, 40)), Qt::black, 0.01});
    probes.push_back({"panel right of the plot", QRect(l.plot.right() + 5, l.plot.top(), 20, l.plot.height()),
                      PanelColor, 0.95});
    probes.push_back({"plot above the first bar", QRect(l.bars[0].left() + 4, l.plot.top() + 4, 20, 20), PlotColor, 0.9});
    return probes;
}

// Checks each probe on a rendering whose chart stands in `chartBox`,
// after checking it on our own bitmap.
void expectChartAt(const QImage& rendering, const QRect& chartBox, const QImage& ours, const std::string& reader)
{
    SCOPED_TRACE(reader);
    ASSERT_FALSE(chartBox.isEmpty()) << "no chart found";
    const double sx = chartBox.width() / double(ChartSize.width());
    const double sy = chartBox.height() / double(ChartSize.height());
    for (const Probe& probe : chartProbes()) {
        SCOPED_TRACE(probe.what.toStdString());
        ASSERT_GE(share(ours, probe.region, probe.color), probe.least) << "our own bitmap";
        const QRect mapped(chartBox.left() + int(probe.region.left() * sx), chartBox.top() + int(probe.region.top() * sy),
                           int(probe.region.width() * sx), int(probe.region.height() * sy));
        EXPECT_GE(share(rendering, mapped, probe.color), probe.least);
    }
}

}  // namespace

class MetafileReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder and a LibreOffice profile for each test: ctest runs them at once.
        dir_ = QDir(QString(SV_READERS_DIR) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        dir_.removeRecursively();
        ASSERT_TRUE(dir_.mkpath("."));
        SaveToMetafileEnh(sampleChart, ChartSize, path("chart-emf.emf"));
        SaveToMetafile(sampleChart, ChartSize, path("chart-wmf.wmf"));
        ChartBitmap(sampleChart, ChartSize).save(path("ours.png"));
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

    QDir dir_;
};

TEST_F(MetafileReaders, OpenOurFilesAndShowTheChart)
{
    const QImage ours(path("ours.png"));

    const ToolRun emf2svg = run("emf2svg-conv", {"-i", path("chart-emf.emf"), "-o", path("emf2svg.svg")}, dir_.path());
    EXPECT_EQ(emf2svg.exitCode, 0) << emf2svg.output.toStdString();
    const ToolRun wmf2svg = run("wmf2svg", {"-o", path("wmf2svg.svg"), path("chart-wmf.wmf")}, dir_.path());
    EXPECT_EQ(wmf2svg.exitCode, 0) << wmf2svg.output.toStdString();
    for (const QString svg : {"emf2svg.svg", "wmf2svg.svg"}) {
        SCOPED_TRACE(svg.toStdString());
        const QString texts = svgTexts(path(svg));
        EXPECT_TRUE(texts.contains(TitleText)) << texts.toStdString();
        EXPECT_TRUE(texts.contains(AxisTitleText));
        EXPECT_TRUE(texts.contains(BottomTitleText));
    }
    // wmf2svg rounds colours to named ones; emf2svg keeps them.
    const QImage emfRendering = renderSvg(path("emf2svg.svg"), ChartSize);
    expectChartAt(emfRendering, emfRendering.rect(), ours, "emf2svg");

    // LibreOffice exits with 0 whatever happens: the pictures must be there.
    const ToolRun office = run("soffice",
                               {"--headless", "-env:UserInstallation=file://" + path("profile"), "--convert-to", "png",
                                "--outdir", dir_.path(), path("chart-emf.emf"), path("chart-wmf.wmf")},
                               dir_.path());
    EXPECT_EQ(office.exitCode, 0) << office.output.toStdString();
    for (const QString png : {"chart-emf.png", "chart-wmf.png"}) {
        SCOPED_TRACE(png.toStdString());
        const QImage rendering(path(png));
        ASSERT_FALSE(rendering.isNull()) << office.output.toStdString();
        // Laid on a page at 96 pixels per inch, the chart keeps its size.
        const QRect box = findPanel(rendering);
        EXPECT_NEAR(box.width(), ChartSize.width(), 3);
        EXPECT_NEAR(box.height(), ChartSize.height(), 3);
        expectChartAt(rendering, box, ours, png.toStdString());
    }
}

// Standard metafiles hold 8-bit text; a reader must still show Greek
// letters, mathematical signs and other scripts, not '?'. LibreOffice reads
// the Symbol font's characters into its private-use copy of that font
// (U+F000 plus the character's place in the font).
TEST_F(MetafileReaders, ShowWmfTextBeyondTheWesternCodePage)
{
    const ChartDrawer texts = [](QPainter& p, const QRect& r) {
        p.fillRect(r, Qt::white);
        QFont font("DejaVu Sans");
        font.setPixelSize(20);
        p.setFont(font);
        p.drawText(10, 40, QString::fromUtf8("Φ ≤ Ω"));
        p.drawText(10, 80, QString::fromUtf8("Жидкость"));
        p.drawText(10, 120, QString::fromUtf8("Φάση"));
    };
    SaveToMetafile(texts, QSize(300, 150), path("texts.wmf"));
    const QString shown = svgTextContent(officeConvert(dir_, "texts.wmf", "svg"));
    EXPECT_TRUE(shown.contains(QString::fromUtf8("\uF046 \uF0A3 \uF057"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Жидкость"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Φάση"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains('?')) << shown.toStdString();
}

namespace {

// A title box 60% transparent and its shadow over the panel, a box across
// two grounds, and a picture with transparent pixels over the second ground.
void drawTranslucentParts(QPainter& p, const QRect& r)
{
    p.fillRect(r, PanelColor);
    p.fillRect(QRect(0, 200, 400, 90), BarColors[1]);
    p.fillRect(QRect(110, 30, 200, 50), QColor(0, 0, 0, 102));
    p.fillRect(QRect(100, 20, 200, 50), QColor(255, 255, 0, 102));
    p.fillRect(QRect(50, 150, 300, 100), QColor(0, 0, 128, 102));
    QImage picture(30, 30, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter(&picture).fillRect(QRect(10, 10, 10, 10), BarColors[0]);
    p.drawImage(QRect(320, 210, 60, 60), picture);
}

struct SeeThrough {
    const char* what;
    QPoint at;
    QColor opaque;  // what a writer that drops transparency shows there
};

QColor meanColor(const QImage& image, const QRect& region)
{
    long red = 0, green = 0, blue = 0, count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
            ++count;
        }
    return count == 0 ? QColor() : QColor(int(red / count), int(green / count), int(blue / count));
}

void expectSeeThrough(const QImage& rendering, const QPoint& origin, const QImage& ours, const std::string& reader)
{
    SCOPED_TRACE(reader);
    const std::vector<SeeThrough> probes = {
        {"title box", {150, 40}, QColor(255, 255, 0)},
        {"title box over its shadow", {200, 60}, QColor(255, 255, 0)},
        {"shadow", {305, 75}, QColor(0, 0, 0)},
        {"box over the panel", {100, 170}, QColor(0, 0, 128)},
        {"box over the second ground", {100, 230}, QColor(0, 0, 128)},
        {"transparent pixels of a picture", {325, 215}, Qt::white},
    };
    for (const SeeThrough& probe : probes) {
        SCOPED_TRACE(probe.what);
        const QRect region(probe.at - QPoint(2, 2), QSize(5, 5));
        const QColor expected = meanColor(ours, region);
        ASSERT_FALSE(near(expected, probe.opaque, 40)) << "our own bitmap shows the ground through";
        const QColor shown = meanColor(rendering, region.translated(origin));
        EXPECT_TRUE(near(shown, expected, 10))
            << shown.name().toStdString() << " where our bitmap has " << expected.name().toStdString();
    }
}

}  // namespace

// Players carry transparency each their own way or not at all: what a
// translucent fill or a picture's transparent pixels let through must show
// in every reader as it does in our bitmap.
TEST_F(MetafileReaders, ShowTheGroundThroughTranslucentParts)
{
    const ChartDrawer draw = drawTranslucentParts;
    SaveToMetafileEnh(draw, ChartSize, path("see-emf.emf"));
    SaveToMetafile(draw, ChartSize, path("see-wmf.wmf"));
    const QImage ours = ChartBitmap(draw, ChartSize);

    const ToolRun emf2svg = run("emf2svg-conv", {"-i", path("see-emf.emf"), "-o", path("see.svg")}, dir_.path());
    EXPECT_EQ(emf2svg.exitCode, 0) << emf2svg.output.toStdString();
    expectSeeThrough(renderSvg(path("see.svg"), ChartSize), QPoint(), ours, "emf2svg");

    const ToolRun office = run("soffice",
                               {"--headless", "-env:UserInstallation=file://" + path("profile"), "--convert-to", "png",
                                "--outdir", dir_.path(), path("see-emf.emf"), path("see-wmf.wmf")},
                               dir_.path());
    for (const QString png : {"see-emf.png", "see-wmf.png"}) {
        const QImage rendering(path(png));
        ASSERT_FALSE(rendering.isNull()) << office.output.toStdString();
        const QRect box = findPanel(rendering);
        ASSERT_NEAR(box.width(), ChartSize.width(), 3) << png.toStdString();
        ASSERT_NEAR(box.height(), ChartSize.height(), 3) << png.toStdString();
        expectSeeThrough(rendering, box.topLeft(), ours, png.toStdString());
    }
}

namespace {

// The darkest grey of a region: a black line through it shows as a low
// value, about half grey where a reader smooths it over two pixel rows; the
// ground around it is near white.
int darkestIn(const QImage& image, const QRect& region)
{
    int darkest = 255;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

}  // namespace

// A plot frame as the chart draws it: a one-pixel pen with flat caps and
// mitred joins around a white plot, inside the picture's clip. Every reader
// must show all four edges.
TEST_F(MetafileReaders, ShowEveryEdgeOfAOnePixelFrame)
{
    const QRect frame(60, 40, 280, 200);
    const ChartDrawer draw = [&](QPainter& p, const QRect& r) {
        p.setClipRect(r);
        p.fillRect(r, PanelColor);
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::white);
        p.drawRect(frame);
    };
    SaveToMetafileEnh(draw, ChartSize, path("frame.emf"));
    SaveToMetafile(draw, ChartSize, path("frame.wmf"));
    const auto expectEdges = [&](const QImage& rendering, const QRect& box, const std::string& reader) {
        SCOPED_TRACE(reader);
        ASSERT_FALSE(box.isEmpty()) << "no picture found";
        const double sx = box.width() / double(ChartSize.width());
        const double sy = box.height() / double(ChartSize.height());
        const auto at = [&](int x, int y) { return QPoint(box.left() + int(x * sx), box.top() + int(y * sy)); };
        const QPoint mid = at(frame.center().x(), frame.center().y());
        const struct {
            const char* edge;
            QRect band;  // across the edge, away from the corners
        } edges[] = {
            {"top", QRect(QPoint(mid.x() - 40, at(0, frame.top()).y() - 2), QSize(80, 5))},
            {"bottom", QRect(QPoint(mid.x() - 40, at(0, frame.bottom()).y() - 2), QSize(80, 5))},
            {"left", QRect(QPoint(at(frame.left(), 0).x() - 2, mid.y() - 40), QSize(5, 80))},
            {"right", QRect(QPoint(at(frame.right(), 0).x() - 2, mid.y() - 40), QSize(5, 80))},
        };
        for (const auto& e : edges)
            EXPECT_LT(darkestIn(rendering, e.band), 160) << e.edge << " edge missing";  // grey where smoothed over two rows
    };

    const ToolRun emf2svg = run("emf2svg-conv", {"-i", path("frame.emf"), "-o", path("frame.svg")}, dir_.path());
    EXPECT_EQ(emf2svg.exitCode, 0) << emf2svg.output.toStdString();
    const QImage svg = renderSvg(path("frame.svg"), ChartSize);
    expectEdges(svg, svg.rect(), "emf2svg");

    for (const QString file : {"frame.emf", "frame.wmf"}) {
        const QImage rendering(officeConvert(dir_, file, "png"));
        ASSERT_FALSE(rendering.isNull()) << file.toStdString();
        expectEdges(rendering, findPanel(rendering), "LibreOffice " + file.toStdString());

        // Inkscape renders at the picture's own size; it too exits with 0
        // whatever happens.
        const QString png = path("inkscape-" + QFileInfo(file).suffix() + ".png");
        const ToolRun inkscape =
            run("inkscape", {"--export-type=png", "--export-filename=" + png, path(file)}, dir_.path());
        EXPECT_EQ(inkscape.exitCode, 0) << inkscape.output.toStdString();
        const QImage drawn(png);
        ASSERT_FALSE(drawn.isNull()) << inkscape.output.toStdString();
        expectEdges(drawn, findPanel(drawn), "Inkscape " + file.toStdString());
    }
}

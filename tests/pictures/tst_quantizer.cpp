#include <QImage>
#include <QPainter>
#include <QtTest>

#include "Quantizer.h"

using pictures::quantize;

namespace {

// A night sky like the menu picture's, a smooth vertical gradient over most of the picture,
// above a meadow of many bright colours that claim most of the palette.
constexpr int kSkyRows = 500;

QPointF starAt(int i) {
    return {double((i * 197) % 780 + 10), double((i * 113) % (kSkyRows - 20) + 10)};
}

bool nearAStar(QPoint at) {
    for (int i = 0; i < 40; ++i)
        if (QLineF(starAt(i), at).length() < 14) return true;
    return false;
}

QImage skyOverColourfulGround() {
    QImage image(800, 700, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, kSkyRows);
    sky.setColorAt(0, QColor(0x2A, 0x3C, 0x8E));
    sky.setColorAt(1, QColor(0x9C, 0x8C, 0xE0));
    p.fillRect(QRect(0, 0, 800, kSkyRows), sky);
    // Soft-edged stars whose edges blend into the sky.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(i % 3 ? QColor(0xFF, 0xF0, 0x8A) : QColor(Qt::white));
        p.drawEllipse(starAt(i), 7.5, 7.5);
    }
    for (int x = 0; x < 800; ++x) {
        QLinearGradient ground(0, kSkyRows, 0, 700);
        ground.setColorAt(0, QColor::fromHsv(x * 359 / 800, 255, 255));
        ground.setColorAt(1, QColor::fromHsv((x * 359 / 800 + 180) % 360, 200, 90));
        p.fillRect(QRect(x, kSkyRows, 1, 700 - kSkyRows), ground);
    }
    return image;
}

int channelGap(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

class TestQuantizer : public QObject {
    Q_OBJECT

private slots:
    // Dithering may mix neighbouring shades of the gradient, never throw in a colour from
    // elsewhere in the picture: that shows as rows of stray dots.
    void ditheredGradientKeepsItsShades() {
        const QImage source = skyOverColourfulGround();
        const auto indexed = quantize(source, {.transparent = false, .dither = true});
        int worst = 0;
        QPoint where;
        for (int y = 0; y < kSkyRows; ++y)
            for (int x = 0; x < source.width(); ++x) {
                if (nearAStar({x, y})) continue;
                const QRgb got =
                    indexed.palette[indexed.pixels[std::size_t(y * source.width() + x)]];
                const int gap = channelGap(got, source.pixel(x, y));
                if (gap > worst) {
                    worst = gap;
                    where = {x, y};
                }
            }
        QVERIFY2(
            worst <= 16,
            qPrintable(QStringLiteral("%1 at (%2, %3)").arg(worst).arg(where.x()).arg(where.y())));
    }
};

QTEST_MAIN(TestQuantizer)
#include "tst_quantizer.moc"

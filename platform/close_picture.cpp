/*
 * An icon engine without state: direct painting and pixmap requests both end in one stroke-drawing
 * routine, scaled to the rectangle given.
 */
#include "platform/close_picture.hpp"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace platform {

namespace {

// A dark red cross that fills the middle of whatever square it is given.
class CrossEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const qreal side = std::min(rect.width(), rect.height());
    const QRectF square(rect.center().x() - side / 2 + 0.5, rect.center().y() - side / 2 + 0.5,
                        side, side);
    // With a side of 20 the cross spans 4 to 16; the round caps of the 3.2-wide pen reach 1.6
    // further, still inside the square.
    const QRectF cross = square.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
    // The painter can be the caller's, so its pen and hints are restored afterwards.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor ink =
        mode == QIcon::Disabled ? QColor(0x9A, 0x9A, 0x9A) : QColor(0xB0, 0x10, 0x10);
    painter->setPen(QPen(ink, side * 0.16, Qt::SolidLine, Qt::RoundCap));
    painter->drawLine(cross.topLeft(), cross.bottomRight());
    painter->drawLine(cross.topRight(), cross.bottomLeft());
    painter->restore();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }

  // The caller owns the new engine.
  QIconEngine* clone() const override { return new CrossEngine; }
};

}  // namespace

QIcon ClosePicture() {
  // QIcon takes ownership of the engine and deletes it.
  return QIcon(new CrossEngine);
}

}  // namespace platform

#include "platform/qt/legible_ink.hpp"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/qt/contrast.hpp"

namespace platform {

namespace {

// What a widget's text stands on: the background of the nearest widget under it that paints one.
QColor BackgroundBehind(const QWidget& widget) {
  for (const QWidget* under = widget.parentWidget(); under != nullptr;
       under = under->parentWidget()) {
    if (under->autoFillBackground() || under->isWindow()) {
      return under->palette().color(under->backgroundRole());
    }
  }
  return QApplication::palette().color(QPalette::Window);
}

class InkKeeper : public QObject {
 public:
  InkKeeper(QWidget& widget, const QColor& designed)
      : QObject(&widget), widget_(widget), designed_(designed) {
    widget.installEventFilter(this);
    Apply();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A new palette reaches the widgets one by one; the background behind this one is known once
    // they all have it, when the event loop comes round again.
    if (watched == &widget_ && event->type() == QEvent::PaletteChange) {
      QMetaObject::invokeMethod(this, &InkKeeper::Apply, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Apply() {
    const QColor background = BackgroundBehind(widget_);
    QColor ink = designed_;
    if (ContrastRatio(ink, background) < kMarkContrast) {
      ink = WithContrast(designed_, MostContrasting(background, {Qt::black, Qt::white}), background,
                         kMarkContrast);
    }
    QPalette palette = widget_.palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(role, ink);
    }
    if (palette != widget_.palette()) widget_.setPalette(palette);
  }

  QWidget& widget_;
  QColor designed_;
};

}  // namespace

void KeepInkLegible(QWidget& widget, const QColor& designed) {
  new InkKeeper(widget, designed);  // the widget owns it
}

}  // namespace platform

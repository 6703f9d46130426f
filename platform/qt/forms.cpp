#include "platform/forms.hpp"

#include <QWidget>
#include <algorithm>

#include "platform/application.hpp"
#include "platform/qt/form_window.hpp"
#include "platform/qt/qt_conversions.hpp"
#include "platform/qt/startup_failure.hpp"

namespace platform {

TForm::TForm() : window_(std::make_unique<FormWindow>()) {
  QObject::connect(window_.get(), &FormWindow::firstActivated, window_.get(),
                   [this] { CallHandler(OnActivate, this); });
}

// The window goes first: it takes the controls' widgets with it while the controls, which their
// signals call, still exist.
TForm::~TForm() {
  window_.reset();
  controls_.clear();
}

void TForm::Show() {
  if (!window_->isVisible()) window_->KeepOnScreen();
  window_->show();  // a platform that cannot show a window fails here, still watched
  StartupFailureWatch::WindowShown();
}

void TForm::Close() {
  window_->close();
}

QWidget* TForm::Handle() const {
  return window_.get();
}

QWidget* TForm::ClientHandle() const {
  return window_->Client();
}

void TForm::ApplyProperties(const FormProperties& properties) {
  window_->setObjectName(ToQString(properties.Name));
  window_->setWindowTitle(ToQString(properties.Caption));
  window_->setFont(ToQFont(properties.Font));
  window_->SetBackground(properties.Color);
  const TBounds& bounds = properties.Bounds;
  window_->move(bounds.Left, bounds.Top);
  window_->SetOuterSize(QSize(bounds.Width, bounds.Height));
}

void TForm::FinishLoading() {
  std::vector<TControl*> tab_stops;
  QRect extent;
  for (const auto& control : controls_) {
    if (control->TabStop()) tab_stops.push_back(control.get());
    extent |= control->Handle()->geometry();
  }
  std::stable_sort(tab_stops.begin(), tab_stops.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (std::size_t i = 1; i < tab_stops.size(); ++i) {
    QWidget::setTabOrder(tab_stops[i - 1]->Handle(), tab_stops[i]->Handle());
  }
  // The client area reaches to the controls' far edges; a smaller window scrolls.
  ClientHandle()->resize(extent.right() + 1, extent.bottom() + 1);
}

}  // namespace platform

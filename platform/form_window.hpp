// The Qt side of TForm: a top-level window whose client area scrolls when the window is smaller
// than its controls. Internal to the platform layer.
#pragma once

#include <QScrollArea>
#include <QSize>
#include <functional>

namespace platform {

class FormWindow : public QScrollArea {
 public:
  FormWindow();

  // The widget the controls sit on; it keeps them at the top left whatever the window's size.
  QWidget* Client() const { return widget(); }

  // The size of the whole window, frame included. Where the desktop draws a frame, its size is
  // known only once the window is on screen; the client area then takes what remains.
  void SetOuterSize(QSize size);

  // Called once, when the window first becomes the active window.
  std::function<void()> on_first_activation;

 protected:
  bool event(QEvent* event) override;

 private:
  void FitOuterSize();

  QSize outer_size_;
  bool outer_size_fitted_ = false;
  bool activated_ = false;
};

}  // namespace platform

#pragma once

#include <QWidget>
#include <functional>

struct Global;

// The splash window shown at start and by the Info button. A run samples Shift into
// AdminMode before anything is shown.
class TForm_Splash : public QWidget
{
    Q_OBJECT
public:
    explicit TForm_Splash(QWidget* owner = nullptr);

    // Answers whether a Shift key is down; tests replace it.
    std::function<bool()> shiftDown;

    void Splash(Global& global);
};

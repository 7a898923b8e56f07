#include "Unit_splash.h"

#include "Global.h"
#include "Unit_Main.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

TForm_Splash::TForm_Splash(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form_Splash"));
    setFixedSize(381, 239);
    shiftDown = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); };
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(TForm_Main::baseTitle(), this);
    label->setObjectName(QStringLiteral("NxLabel1"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    setStyleSheet(QStringLiteral("background: white;"));
}

void TForm_Splash::Splash(Global& global)
{
    global.AdminMode = shiftDown();
    show();
    repaint();
}

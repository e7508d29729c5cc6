#pragma once
// The window shown while the program starts: "Yükleniyor Lütfen Bekleyiniz...".

#include <QSplashScreen>

class SplashWindow : public QSplashScreen {
    Q_OBJECT
public:
    SplashWindow();
};

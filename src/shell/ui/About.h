#pragma once

#include <QDialog>

// About the program: version, support, the court's site, system information.
class About : public QDialog
{
    Q_OBJECT
public:
    explicit About(QWidget* pai = nullptr);
    void AbreSite();
    void StartSysInfo();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// How to reach the court by telephone.
class frmFaleZEL : public QDialog
{
    Q_OBJECT
public:
    explicit frmFaleZEL(QWidget* pai = nullptr);
};

// How to get technical support.
class frmInformacoesSuporte : public QDialog
{
    Q_OBJECT
public:
    explicit frmInformacoesSuporte(QWidget* pai = nullptr);
};

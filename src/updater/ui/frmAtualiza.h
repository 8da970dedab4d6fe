#pragma once

#include <QDialog>

class Atualizador;
class QLabel;
class QProgressBar;

// The updater's only window: it tells the user to wait, shows how far the run
// has come, offers to open the program again and ends when the run ends. One
// second after it shows, the run starts (once).
class frmAtualiza : public QDialog
{
    Q_OBJECT
public:
    explicit frmAtualiza(const QString& pastaPrograma, QWidget* parent = nullptr);
    ~frmAtualiza() override;

    Atualizador& atualizador() { return *m_atualizador; }
    // Whether the end of a run asks to open the program again (not where no one
    // can see the box to answer it).
    void defineOfertaReinicio(bool oferece) { m_ofereceReinicio = oferece; }

    // Delay between the window showing and the run starting.
    static constexpr int EsperaInicioMs = 1000;

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void mostraProgresso(const QString& texto, int feito, int total);

    Atualizador* m_atualizador;
    QLabel* m_label1;
    QLabel* m_label2;
    QProgressBar* m_barra;
    bool m_ofereceReinicio = true;
};

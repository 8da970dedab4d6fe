#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The file dialogs of backup and restore (tests replace them). Answers the
// chosen path, empty when cancelled.
enum class DialogoBackup { Salvar, Abrir };
using SeletorBackup = std::function<QString(QWidget* pai, DialogoBackup tipo, const QString& titulo,
                                            const QString& inicial, const QString& filtro)>;
SeletorBackup InstalaSeletorBackup(SeletorBackup seletor);

// The backup window. `fechar`, set by whoever opens it: the program ends after
// a backup (the exit does it when `backupRealizado` is set once it closes).
class frmBackup : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool fechar MEMBER fechar)
    Q_PROPERTY(bool backupRealizado READ backupRealizado)
public:
    explicit frmBackup(QWidget* pai = nullptr);

    bool fechar = false;
    bool backupRealizado() const { return m_realizado; }

    void cmdLocal_Click();
    // Enter in "Local do Backup": the backup goes into the folder typed there.
    void txtLocal_Enter();

private:
    void status(const QString& texto);
    void gera(const QString& caminho);

    bool m_realizado = false;
    QLineEdit* txtLocal;
    QPushButton* cmdLocal;
    QPushButton* cmdFechar;
    QLabel* lblStatus;
    QProgressBar* zlComp;
};

// The restore window.
class frmRestauracao : public QDialog
{
    Q_OBJECT
public:
    explicit frmRestauracao(QWidget* pai = nullptr);

    void cmdProcurar_Click();

private:
    void status(const QString& texto);

    QPushButton* cmdProcurar;
    QLabel* lblStatus;
    QProgressBar* zlib;
};

// The question asked at exit: a backup now? `fMark` is true after "Sim".
class frmDlgBackup : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool fMark MEMBER fMark)
public:
    explicit frmDlgBackup(QWidget* pai = nullptr);

    bool fMark = false;
    // Writes the exit flag from the check box.
    void AlterarBackup();

protected:
    void done(int r) override;

private:
    QLabel* lblQuestion;
    QCheckBox* chkBackup;
    QPushButton* cmdSim;
    QPushButton* cmdNao;
};

void RegistraJanelasBackup();

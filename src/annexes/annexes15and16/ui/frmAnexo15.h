#pragma once

#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/frames/ui/JanelaDemonstrativo.h"

class Grade;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The personnel-spending statement of the open period on the statement window:
// the statement grid of the body's variant, the limit lines and the
// consortium blocks of a member body (a second value set); its hooks are the
// consortium choice, the member entities' grid, the explanatory note and the
// rows the classification filter set aside, which come back when the window
// closes, however it is closed. The rules are in Anexo15.
class frmAnexo15 : public JanelaDemonstrativo
{
    Q_OBJECT
public:
    // The member entities of a consortium body ("N").
    enum class ColEntes { Id = 1, IdPessoa, Nome, Transferido, Executado };

    explicit frmAnexo15(const Sessao& sessao, QWidget* pai = nullptr);
    ~frmAnexo15() override;

    void AdicionarParticipantes();

    // What the menu runs before the window opens: the open body's rows of another
    // classification are offered to go aside (Anexo15's filter), with its boxes.
    static void VerificaCamposClassificacao(const Sessao& s);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;
    void aposDigitar(int indice) override;
    bool aoFechar() override;

private:
    void mostraConsorcios();
    void preparaEntes();
    void devolveFiltrados();

    Anexo15::Contexto m_contexto;
    Anexo15::Dados m_dados;
    Grade* m_entes = nullptr;
    QWidget* m_frameConsorcio = nullptr;
    QLineEdit* m_nomeConsorcio = nullptr;
    QPushButton* m_adicionar = nullptr;
    QPlainTextEdit* m_nota = nullptr;
    QCheckBox* m_semInformacao = nullptr;
    QString m_notaGuardada;
    Anexo15::DtpDigitada m_dtp;
    qint64 m_idConsorcio = 0;
};

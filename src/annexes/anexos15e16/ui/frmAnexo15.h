#pragma once

#include "annexes/anexos15e16/Anexo15.h"

#include <QWidget>

class AlteracoesPendentes;
class Grade;
class GradeDemonstrativo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The personnel-spending statement of the open period: the statement grid of
// the body's variant, the limit lines, the consortium blocks of a member body,
// and the explanatory note. The rules are in Anexo15; the window copies values
// and shows messages. Rows the classification filter set aside come back when
// the window closes, however it is closed.
class frmAnexo15 : public QWidget
{
    Q_OBJECT
public:
    // The member entities of a consortium body ("N").
    enum class ColEntes { Id = 1, IdPessoa, Nome, Transferido, Executado };

    explicit frmAnexo15(QWidget* pai = nullptr);
    ~frmAnexo15() override;

    // Run by the menu before the window opens: offers to set aside the rows
    // of another classification.
    static void verificaCamposClassificacao();

    void PreencheGrid();
    void SomaValores();
    bool Gravar();
    void AdicionarParticipantes();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void mostraConsorcios();
    void preparaEntes();
    void devolveFiltrados();

    Anexo15::Contexto m_contexto;
    Anexo15::Dados m_dados;
    ValoresLinhas m_blocos; // the consortium blocks, line 100 * (block + 1) + line
    GradeDemonstrativo* m_demonstrativo = nullptr;
    GradeDemonstrativo* m_apuracao = nullptr;
    GradeDemonstrativo* m_participantes = nullptr;
    Grade* m_entes = nullptr;
    QLabel* m_lblApuracao = nullptr;
    QWidget* m_frameConsorcio = nullptr;
    QLineEdit* m_nomeConsorcio = nullptr;
    QPushButton* m_adicionar = nullptr;
    QPushButton* m_gravar = nullptr;
    QPlainTextEdit* m_nota = nullptr;
    QCheckBox* m_semInformacao = nullptr;
    QString m_notaGuardada;
    qint64 m_idConsorcio = 0;
    AlteracoesPendentes* m_pendentes = nullptr;
};

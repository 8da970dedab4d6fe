#pragma once

#include "platform/MatrizGrid.h"
#include "provisioning/Orgaos.h"
#include "tools/Migracao.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class Grade;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

// Third page of the set-up wizard: migrates the chosen bodies one by one as soon
// as it is shown, colouring each row "OK" or "Error". While it imports, body
// creation reports its progress in the group "Processamento".
class frmAssistentePag3 : public QDialog, public ProgressoCriacao
{
    Q_OBJECT
public:
    explicit frmAssistentePag3(QWidget* parent = nullptr);
    ~frmAssistentePag3() override;

    // The page that is open now (null when none): body creation reports to it.
    static frmAssistentePag3* aberta();

    void FormataGrid();
    // Takes the ticked rows of the second page's bodies matrix.
    void CopiaMatriz(const MatrizGrid& matriz);
    void setFile(const QString& caminho);
    // The run over every chosen body; runs once.
    void DoImport();
    bool ImportarDados(const QString& codigo, const QString& pastaDados);
    QString getOrgaoImport();

    const MatrizGrid& escolhidos() const { return m_lista; }
    bool executando() const { return m_executando; }
    bool concluido() const { return m_concluido; }
    // The names imported and those that failed, as one text (not shown).
    QString resumo() const { return m_resumo; }

    // ProgressoCriacao
    void mostraQuadro() override;
    void status(const QString& texto) override;
    void parcial(int feito) override;
    void total(int total) override;
    void barra(int valor) override;

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    MatrizGrid m_lista{4, 0};
    QString m_arquivo;
    QVector<QString> m_estilos;
    QStringList m_importados;
    QStringList m_problemas;
    QString m_resumo;
    bool m_iniciado = false;
    bool m_executando = false;
    bool m_concluido = false;

    QLabel* lblCopiando;
    QGroupBox* Frame1;
    QLabel* lblStatus;
    QLabel* lblParcial;
    QLabel* lblDe;
    QLabel* lblTotal;
    QProgressBar* ProgressBar1;
    Grade* Grid;
    QPushButton* cmdConcluir;
    QPushButton* cmdVoltar;
};

// The wizard's boxes for what a body's migration tells.
Migracao::AvisosMigracao AvisosMigracaoAssistente();
// One body migrated as the page does it (Migracao::ImportarDados): the step is
// handed the run's session, whether it lists no body and whether a body was set
// up earlier in the run; the run's body is opened again by the start-up's
// routine, and a body set up is recorded in the run state.
bool ImportaPassoAssistente(const QString& codigo, const QString& pastaDados,
                            const QString& listaAnterior);

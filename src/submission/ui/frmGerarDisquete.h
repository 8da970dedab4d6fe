#pragma once

#include "annexes/frames/Criticas.h"
#include "submission/ArquivoEnvio.h"

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class ListaProblemas;

// "Geração de Arquivos para o ZEL": lists the annexes due in the open period,
// takes the folder that receives the submission file and, on "&Gravar
// Informações", runs every check; with no fault the submission file is written
// and copied there, otherwise the problems window lists the faults.
class frmGerarDisquete : public QDialog
{
    Q_OBJECT
public:
    explicit frmGerarDisquete(QWidget* pai = nullptr);

    // The save dialog of the folder choice: given the proposed path, answers the
    // chosen one (empty when cancelled). Tests replace it.
    using EscolheArquivo = std::function<QString(QWidget* pai, const QString& proposto)>;
    static void DefineEscolhaArquivo(EscolheArquivo escolha);
    // Whether the court's site answers (the Annex 42 person check runs only then).
    using TestaConexao = std::function<bool()>;
    static void DefineTesteConexao(TestaConexao teste);

    void PreencheGridAnexos();
    void Executa();

private:
    void Load();
    void EscolhePasta();
    void MostraProblemas(const ListaProblemas& lista);
    void GravaArquivo();
    // The summary of the run written into tabResumo, in the preview.
    void MostraResumo();
    void status(const QString& texto);
    // Under the status, once a run ends: the file it wrote, or that it wrote none.
    void resultado(const QString& texto);

    QTableWidget* m_grd;
    QLineEdit* m_txtArquivo;
    QPushButton* m_cmdArquivo;
    QPushButton* m_command1;
    QLabel* m_lblStatus;
    QLabel* m_lblArquivo;
    bool m_bloqueado = false; // the load refused the generation
    bool m_executando = false;
};

// The generation's boxes for what the submission file's run tells as it goes;
// `status` takes its status texts.
AvisosEnvio AvisosDaGeracao(std::function<void(const QString&)> status = {});
// The boxes of the run of the checks: the question with Sim and Não (Sim the
// default) under the program's title, the error box, and a check's warning with
// the exclamation.
DialogoCriticas DialogoPadraoCriticas();

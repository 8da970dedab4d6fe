#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class InstanciaUnica;
class QTimer;

// The updater's run: every body of OrgaosCad in the program folder gets the
// current report templates and its database upgraded (AtualizaBancoOrgao); the
// folder Layouts of the program folder goes; what was done is appended, body by
// body, to the log in the program folder. A body that fails is reported with
// its step and left as it was, and the run goes on with the next body.
struct ResumoAtualizacao
{
    int orgaos = 0;
    int falhas = 0;
    bool erroGeral = false; // the run itself could not go on (bodies list, scripts)
};

using ProgressoAtualizacao = std::function<void(const QString& texto, int feito, int total)>;
// A failure to tell the user at once, before the run goes on: the text and its
// title (an error box with Ok).
using AvisoAtualizacao = std::function<void(const QString& texto, const QString& titulo)>;

// The run itself, once nobody else works on the program folder.
ResumoAtualizacao ExecutaAtualizacao(const QString& pastaPrograma,
                                     const ProgressoAtualizacao& progresso = {},
                                     const AvisoAtualizacao& aviso = {});

// The log file of the runs, in the program folder.
QString ArquivoLogAtualizacao(const QString& pastaPrograma);

// The main program beside the updater; empty when the folder has none to start.
QString ProgramaPrincipal(const QString& pastaPrograma);
// The question the window asks at the end of a run, with what it did.
QString PerguntaReinicio(const ResumoAtualizacao& resumo, bool interrompida);
// Starts the main program on its own; false when it could not be started.
bool IniciaProgramaPrincipal(const QString& pastaPrograma);

// Removes a folder with everything below it, read-only and hidden entries
// included; refuses a folder outside `dentroDe`. False when something stayed.
bool ApagaPasta(const QString& pasta, const QString& dentroDe);

// Who may work on the program folder. The main program holds its lock for its
// whole run; the updater waits until it can take that same lock, so that the
// two never write one body database at once, and holds it to its end, so that
// the main program does not start in the middle of an upgrade. A second
// updater ends at once: the one running reads every body once it starts.
class Atualizador : public QObject
{
    Q_OBJECT
public:
    explicit Atualizador(QString pastaPrograma, QObject* parent = nullptr);
    ~Atualizador() override;

    // Takes the locks (waiting for the main program's) and runs.
    void inicia();
    // While waiting: gives up, nothing touched. Answers whether it gave up.
    bool cancela();
    bool executando() const { return m_executando; }
    const ResumoAtualizacao& resumo() const { return m_resumo; }

    // How often the main program's lock is tried again while it is held.
    static constexpr int IntervaloEsperaMs = 300;

Q_SIGNALS:
    void aguardandoPrograma();
    void progresso(const QString& texto, int feito, int total);
    // A body or the run failed: told before the run goes on (ExecutaAtualizacao's aviso).
    void falha(const QString& texto, const QString& titulo);
    // 0: done (failures of single bodies included); 1: the run could not go on;
    // 2: another updater is running or the wait was given up.
    void terminou(int codigo);

private:
    void tentaTravar();

    QString m_pasta;
    std::unique_ptr<InstanciaUnica> m_travaAtualizador;
    std::unique_ptr<InstanciaUnica> m_travaPrograma;
    QTimer* m_espera = nullptr;
    bool m_executando = false;
    bool m_avisou = false;
    bool m_cancelado = false;
    ResumoAtualizacao m_resumo;
};

// Texts of the updater's window.
inline const QString TextoAguardeAtualizacao =
    QStringLiteral("O VADU 2016 está atualizando seu sistema. Aguarde...");
inline const QString TextoAtualizandoBanco = QStringLiteral("Atualizando banco de dados...");
inline const QString TextoAguardandoPrograma =
    QStringLiteral("O VADU 2016 está aberto. A atualização dos bancos de dados começará assim que "
                   "ele for fechado.");

#include "Inicializacao.h"

#include "Sessao.h"

#include "descriptions/Descricoes.h"
#include "platform/Arquivos.h"
#include "platform/Encerramento.h"
#include "platform/Integridade.h"
#include "platform/Mensagens.h"
#include "platform/Registro.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/MontagemOrgao.h"
#include "shell/PastaOrgao.h"
#include "shell/Periodo.h"
#include "shell/Programa.h"
#include "shell/Rotinas.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace Inicializacao {

QString DataCurtaHoje()
{
    return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
}

static int numeroInicial(const QString& t)
{
    int n = 0;
    for (QChar c : t) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

bool FormatoDataValido(const QString& d)
{
    if (numeroInicial(d.mid(0, 2)) > 31) return false;
    if (numeroInicial(d.mid(3, 2)) > 12) return false;
    return d.trimmed().size() >= 10;
}

QString MensagemFormatoData(const QString& d)
{
    return QStringLiteral("Formato de Data Inválido, ") + d +
           QStringLiteral(", Utilize o painel de Controle para alterar para dd/mm/yyyy");
}

// The start-up fills the run state: the program folder, the databases, the body and
// its settings are read here once, before any window builds a session.

bool VerificaModoDesenvolvedor(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Erro(TituloPrograma, 53, QStringLiteral("Arquivo não encontrado."));
    const QByteArray conteudo = f.readAll();
    if (conteudo.size() % 32 != 0)
        throw Erro(TituloPrograma, 62, QStringLiteral("Entrada além do final do arquivo."));
    if (conteudo.isEmpty()) return false;
    const QString ultima = QString::fromLatin1(conteudo.right(32));
    const QString codigo = Registro(CaminhoPrograma(QStringLiteral("vadu.ini")))
                               .texto(QStringLiteral("Desenvolvedor/Codigo"))
                               .trimmed();
    // With no code set, developer mode stays off.
    if (codigo.isEmpty() || ultima != codigo) return false;
    Estado().ModoDesenvolvedor = true;
    return true;
}

static Erro bancoAusente(const QString& caminho)
{
    return Erro(TituloPrograma, 53,
                QStringLiteral("O banco de dados do órgão não foi encontrado: %1. Restaure um "
                               "backup do órgão ou cadastre o órgão novamente.")
                    .arg(QDir::toNativeSeparators(caminho)));
}

void AbreBancoOrgao()
{
    const QString caminho = CaminhoBancoOrgao();
    // Opening would create an empty database in place of the missing one.
    if (!QFileInfo(caminho).isFile()) throw bancoAusente(caminho);
    Banco novo = Banco::abre(caminho);
    Estado().BancoOrgao = novo;
}

QString CaminhoBancoAnterior()
{
    return QDir(QFileInfo(CaminhoBancoOrgao()).absolutePath()).filePath(NomeBancoAnterior);
}

static QString copiaParcial()
{
    return CaminhoBancoAnterior() + QStringLiteral(".parcial");
}

static void renomeia(const QString& de, const QString& para)
{
    if (!Arquivos::Renomeia(de, para))
        throw Erro(TituloPrograma, 0,
                   QStringLiteral("Não foi possível renomear %1 para %2.")
                       .arg(QDir::toNativeSeparators(de), QDir::toNativeSeparators(para)));
}

static void remove(const QString& caminho)
{
    if (!Arquivos::Remove(caminho))
        throw Erro(TituloPrograma, 0,
                   QStringLiteral("Não foi possível apagar o arquivo %1.")
                       .arg(QDir::toNativeSeparators(caminho)));
}

// Only a whole database goes live. Opening it for the check also rolls back
// what a journal beside it holds, which the rename would leave behind under
// the old name; one still there refuses it.
static void confereNovo(const QString& novo)
{
    QString r;
    try {
        r = Integridade::Verifica(novo);
    } catch (const Erro& e) {
        r = e.descricao();
    }
    if (r != QLatin1String("ok"))
        throw Erro(TituloPrograma, 0,
                   QStringLiteral("O novo banco de dados %1 não passou na verificação de "
                                  "integridade: %2")
                       .arg(QDir::toNativeSeparators(novo), r));
    for (const char* lado : {"-journal", "-wal"})
        if (QFileInfo::exists(novo + QLatin1String(lado)))
            throw Erro(TituloPrograma, 0,
                       QStringLiteral("O novo banco de dados %1 tem um diário pendente.")
                           .arg(QDir::toNativeSeparators(novo)));
    if (!Arquivos::Sincroniza(novo))
        throw Erro(TituloPrograma, 0,
                   QStringLiteral("Não foi possível gravar no disco o arquivo %1.")
                       .arg(QDir::toNativeSeparators(novo)));
}

void TrocaBancoOrgao(const QString& novo, const std::function<void(const Banco&)>& confere)
{
    const QString vivo = CaminhoBancoOrgao();
    const QString anterior = CaminhoBancoAnterior();
    confereNovo(novo);
    Estado().BancoOrgao.fecha();
    try {
        // The copy apart is whole before it takes its name.
        remove(copiaParcial());
        if (!Arquivos::CopiaArquivo(vivo, copiaParcial()))
            throw Erro(
                TituloPrograma, 0,
                QStringLiteral("Não foi possível copiar %1.").arg(QDir::toNativeSeparators(vivo)));
        renomeia(copiaParcial(), anterior);
    } catch (...) {
        Arquivos::Remove(copiaParcial());
        AbreBancoOrgao();
        throw;
    }
    try {
        renomeia(novo, vivo);
        AbreBancoOrgao();
        if (confere) confere(Estado().BancoOrgao);
    } catch (...) {
        Estado().BancoOrgao.fecha();
        Arquivos::Renomeia(anterior, vivo);
        AbreBancoOrgao();
        throw;
    }
    Arquivos::Remove(anterior);
}

QString PastaTemporarios()
{
    return CaminhoPrograma(QStringLiteral("Temporarios"));
}

void RemoveRestauracoesInterrompidas(const QString& pastaDados)
{
    Arquivos::RemoveTrabalhosInterrompidos(PastaTemporarios(), {pastaDados});
    // An earlier version gave its restore's files one name beside the body.
    const QDir dados(pastaDados);
    for (const char* nome : {"VaduRestauracao.tmp", "VaduReferencia.tmp", "VaduNovo.tmp"})
        for (const char* lado : {"", "-journal", "-wal", "-shm", ".copiando"})
            Arquivos::Remove(dados.filePath(QLatin1String(nome) + QLatin1String(lado)));
}

// Asks whether the previous database kept apart goes back in place of the live one.
static bool recuperaAnterior(const QString& situacao)
{
    const QString pergunta =
        situacao +
        QStringLiteral(", mas há o banco de dados anterior guardado por uma restauração "
                       "que não terminou (%1).")
            .arg(NomeBancoAnterior) +
        QChar('\r') + QChar('\r') + QStringLiteral("Deseja recuperar o banco de dados anterior?");
    return MsgBox(pergunta, Botoes::SimNao, Icone::Pergunta, TituloPrograma, Resposta::Sim) ==
           Resposta::Sim;
}

void ConcluiTrocaInterrompida()
{
    const QString vivo = CaminhoBancoOrgao();
    const QString anterior = CaminhoBancoAnterior();
    Arquivos::Remove(Arquivos::CopiaParcial(copiaParcial()));
    Arquivos::Remove(copiaParcial());
    if (!QFileInfo(anterior).isFile()) return;
    if (!QFileInfo(vivo).isFile()) {
        if (!recuperaAnterior(QStringLiteral("O banco de dados do órgão não foi encontrado (%1)")
                                  .arg(QDir::toNativeSeparators(vivo))))
            throw bancoAusente(vivo);
        renomeia(anterior, vivo);
        return;
    }
    // A swap leaves a whole database under the live name, the old one or the
    // restored one (checked before it took the name): the copy apart goes.
    QString falha;
    try {
        Banco b = Banco::abre(vivo);
        const QString r = b.escalar(QStringLiteral("PRAGMA quick_check")).toString();
        b.fecha();
        if (r != QLatin1String("ok")) falha = r;
    } catch (const Erro& e) {
        falha = e.descricao();
    }
    if (falha.isEmpty()) {
        remove(anterior);
        return;
    }
    // Something else spoiled it, or holds it: the user decides, and the
    // spoiled file is kept aside rather than lost.
    if (!recuperaAnterior(
            QStringLiteral("O banco de dados do órgão não pôde ser aberto (%1)").arg(falha)))
        return;
    renomeia(vivo, vivo + QStringLiteral(".danificado"));
    renomeia(anterior, vivo);
}

// A listed body whose creation or import was cut off (its database missing,
// empty, without settings or periods) is not opened as if it were fine: the
// user is told which body and what to do, and may run the set-up wizard at
// once, which completes it. The program then ends, as after a first start.
static void recusaOrgaoIncompleto(const EscolhaOrgao& escolha)
{
    EstadoExecucao& e = Estado();
    QString detalhe;
    const MontagemOrgao::Situacao s = MontagemOrgao::SituacaoDoBanco(CaminhoBancoOrgao(), &detalhe);
    // A file that does not open keeps the opening's own error.
    if (s == MontagemOrgao::Situacao::Inteiro || s == MontagemOrgao::Situacao::Ilegivel) return;
    QString nome = e.BancoData
                       .escalar(QStringLiteral("SELECT trim(nome) FROM Orgaos WHERE sigla_lrf = ? "
                                               "ORDER BY rowid LIMIT 1"),
                                {e.CodigoOrgao.trimmed()})
                       .toString();
    if (nome.isEmpty()) nome = e.CodigoOrgao.trimmed();
    const QString texto = MontagemOrgao::TextoOrgaoIncompleto(nome, e.PastaDados, s, detalhe) +
                          QStringLiteral("\r\rDeseja abrir o assistente agora?");
    const bool assistente = MsgBox(texto, Botoes::SimNao, Icone::Exclamacao, TituloPrograma,
                                   Resposta::Sim) == Resposta::Sim;
    e.CaminhoDados.clear();
    e.CodigoOrgao.clear();
    e.PastaDados.clear();
    if (assistente && escolha.assistente) {
        e.SemOrgaos = true;
        escolha.assistente();
    }
    EncerraPrograma(0);
}

bool AbreBancos(const EscolhaOrgao& escolha)
{
    try {
        Estado().NomeBanco = NomeBancoPadrao;
        Estado().BancoData = Banco::abre(CaminhoPrograma(NomeBancoData));
        // What a body's creation or import cut off is gone before the list is read.
        MontagemOrgao::ConcluiMontagensInterrompidas(Estado().BancoData, Estado().PastaPrograma);
        Consulta c = Estado().BancoData.consulta(
            QStringLiteral("SELECT Codigo_Lrf, Pasta_Dados FROM OrgaosCad"));
        if (c.quantidade() == 0) {
            Estado().SemOrgaos = true;
            if (escolha.assistente) escolha.assistente();
        } else if (c.quantidade() == 1) {
            Estado().CaminhoDados = QLatin1Char('/') + c.texto(1).trimmed() + QLatin1Char('/');
            Estado().CodigoOrgao = c.texto(0);
            Estado().PastaDados = c.texto(1);
        } else {
            if (escolha.listaOrgaos) escolha.listaOrgaos();
        }
        const QString caminho = Estado().CaminhoDados.trimmed();
        if (caminho.isEmpty() || caminho == QLatin1String("//")) {
            Estado().CaminhoDados.clear();
            EncerraPrograma(0);
        }
        // A row of the bodies list names a folder under the program folder and
        // nothing else, whoever wrote it.
        // The folder checked is the one the database path is made of.
        QString pasta = caminho;
        if (pasta.startsWith(QLatin1Char('/'))) pasta.remove(0, 1);
        if (pasta.endsWith(QLatin1Char('/'))) pasta.chop(1);
        QString motivo;
        if (PastaOrgao::PastaDadosValida(pasta, &motivo).isEmpty()) {
            Estado().CaminhoDados.clear();
            throw Erro(
                TituloPrograma, 76,
                QStringLiteral("A pasta do órgão \"%1\" não é válida: %2").arg(pasta, motivo));
        }
        RemoveRestauracoesInterrompidas(QFileInfo(CaminhoBancoOrgao()).absolutePath());
        ConcluiTrocaInterrompida();
        recusaOrgaoIncompleto(escolha);
        AbreBancoOrgao();
        return true;
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar Abrir Banco de Dados."), e);
        return false;
    }
}

bool BackupAtivo(const Banco& banco)
{
    Consulta c = banco.consulta(QStringLiteral("SELECT backup FROM tabChave"));
    if (c.eof()) return true;
    if (c.nulo(QStringLiteral("backup"))) return true;
    return c.simNao(QStringLiteral("backup"));
}

QString ParametroOrgaoWeb(const QString& pastaDados)
{
    return QString(pastaDados).replace(QChar(0x00C7), QStringLiteral("%C3%87"));
}

void AtualizaDadosWeb(Sessao sessao)
{
    const QString orgao = ParametroOrgaoWeb(sessao.pastaDados);
    Estado().ErroAPI = false;
    Estado().FalhasAPI.clear();
    const RotinasExternas& r = Rotinas();
    if (!r.SincronizaAnexo38 || !r.SincronizaAnexo42 || !r.SincronizaOpcionalidade) {
        MsgBox(
            TextoRotinaIndisponivel(QStringLiteral("A atualização dos dados pela API do Tribunal")),
            Botoes::Ok, Icone::Informacao);
        return;
    }
    // Each failure the services answer is recorded in the run state, and reported below.
    const auto registra = [](const std::optional<QString>& falha) {
        if (!falha) return;
        Estado().ErroAPI = true;
        if (!falha->isEmpty()) Estado().FalhasAPI << *falha;
    };
    registra(r.SincronizaAnexo38(sessao, orgao));
    for (const auto antes : DescricoesRegistradas().antesDaSincronizacaoAnexo42)
        antes(sessao.banco);
    registra(r.SincronizaAnexo42(sessao, orgao));
    // The start-up shows the failed read of the period, as it shows its other steps'.
    try {
        sessao.periodo = LePeriodoAberto(sessao.banco);
        FixaSessao(sessao);
    } catch (const std::exception& e) {
        MostraErro(TextoErroPeriodos, e);
    }
    registra(r.SincronizaOpcionalidade(sessao, orgao));
    if (Estado().ErroAPI)
        MsgBox(QStringLiteral("Houve um erro de atualização dos dados através da API.") +
                   (Estado().FalhasAPI.isEmpty()
                        ? QString()
                        : QStringLiteral("\r\r") + Estado().FalhasAPI.join(u'\r')),
               Botoes::Ok, Icone::Exclamacao, TituloPrograma);
}

} // namespace Inicializacao

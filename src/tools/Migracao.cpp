/*
 * Brings bodies of last year's installation into this one: reads the earlier list of bodies into a
 * grid, reduces it to the marked rows and imports a body's database into the program folder. A
 * caller opens the list, loads the grid, filters it and calls ImportarDados for a body, which
 * hands creation and completion to Orgaos::MontaOrgao as callbacks. Completion first copies
 * settings, responsible persons and the first period, then runs the annex transport. Replaceable
 * hooks and the name of the body being created are shared state of this unit, while the open
 * session and its flags travel in ExecucaoMigracao.
 */
#include "Migracao.h"

#include "BancoAnexado.h"

#include "config/ConfiguracaoAnterior.h"
#include "config/ListaOrgaos.h"
#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "provisioning/Orgaos.h"
#include "provisioning/Transporte.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Programa.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace Migracao {

namespace {

const QString ContextoErro = QStringLiteral("Erro Importando Dados");
const QString Origem = QStringLiteral("VADU");

// The settings columns that a migrated body keeps from last year's row.
const QStringList ColunasConfiguracao = {QStringLiteral("Codigo_tabOrgaos"),
                                         QStringLiteral("VersaoAtualAplicativo"),
                                         QStringLiteral("RevisaoAtual"),
                                         QStringLiteral("CGC"),
                                         QStringLiteral("Logradouro"),
                                         QStringLiteral("Complemento"),
                                         QStringLiteral("CEP"),
                                         QStringLiteral("Bairro"),
                                         QStringLiteral("Cidade"),
                                         QStringLiteral("UF"),
                                         QStringLiteral("Email"),
                                         QStringLiteral("Telefone")};

const QStringList TabelasResponsaveis = {QStringLiteral("tabResponsavelContabilidade"),
                                         QStringLiteral("tabResponsavelInformacao"),
                                         QStringLiteral("tabResponsavelPreenchimento")};

// Schema name under which last year's database is attached. The settings INSERT spells it out
// inside its SQL text, so the two must change together.
const QString Apelido = QStringLiteral("anterior");

// Set when a database creation starts and kept after it ends, whether it worked or not; only
// ReiniciaMigracao empties it.
QString g_emCriacao;

// Only the transport is given here. With criaBanco left empty, ImportarDados falls back to
// Orgaos::EstruturaBancoOrgao.
Ganchos ganchosPadrao()
{
    Ganchos g;
    // Reads x at call time, so orgaoCriado already tells whether this run created the database,
    // provided the creation callback ran before.
    g.transporte = [](const QString& anterior, const QString& novo, const ExecucaoMigracao& x,
                      const AvisosMigracao& avisos) {
        return ImportaAnoAnterior(anterior, novo, x.orgaoCriado, x.sessao.periodo,
                                  {avisos.aviso, avisos.erro});
    };
    return g;
}

Ganchos& ganchos()
{
    // Built on first use rather than at program load, and returned by reference, so a hook
    // replaced through GanchosMigracao holds for later imports.
    static Ganchos g = ganchosPadrao();
    return g;
}

QString nativo(const QString& caminho)
{
    return QDir::toNativeSeparators(caminho);
}

// Column names of a table of one of the connection's schemas ("main" or the
// attached previous database); empty when the table is not there.
QStringList colunasDe(const Banco& banco, const QString& esquema, const QString& tabela)
{
    QStringList r;
    Consulta c = banco.consulta(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"),
                                {tabela, esquema});
    for (; !c.eof(); c.proximo())
        r << c.texto(0);
    return r;
}

bool contem(const QStringList& lista, const QString& nome)
{
    return lista.contains(nome, Qt::CaseInsensitive);
}

void abrePrimeiroBimestre(const Banco& novo)
{
    novo.executa(
        QStringLiteral("INSERT INTO main.tabControleMovimento (BimReferencia, DataAbertura, "
                       "Situacao) VALUES (?, ?, ?)"),
        {PrimeiroBimestre(), TextoDataBanco(QDate::currentDate()), QStringLiteral("ABERTO")});
}

// What a body's database lacks of last year's settings: the settings row and
// the closing responsible persons (when it has no settings row), and the first
// period (when it has none), in one transaction of that database. Columns are
// matched by name, so that a previous table with more, fewer or reordered
// columns still copies right. A body that has both is left as it is.
void copiaConfiguracao(const QString& bancoAnterior, const QString& bancoNovo)
{
    Banco novo = Banco::abre(bancoNovo);
    // Both states are read before anything is written and decide the case: no settings row copies
    // settings and persons, plus the period if that is missing too; settings without a period only
    // opens the period; with both, nothing is written.
    const bool semChave =
        novo.escalar(QStringLiteral("SELECT count(*) FROM tabChave")).toLongLong() == 0;
    const bool semPeriodo =
        novo.escalar(QStringLiteral("SELECT count(*) FROM tabControleMovimento")).toLongLong() == 0;
    if (semChave) {
        // Attached before the transaction begins. Locals are destroyed in reverse order, so the
        // transaction has ended by the time the other database is detached, and both are gone
        // before the connection is closed.
        BancoAnexado anexado(novo, bancoAnterior, Apelido,
                             QStringList{QStringLiteral("tabChave")} + TabelasResponsaveis);
        Transacao t(novo);

        const QStringList chaveAnterior = colunasDe(novo, Apelido, QStringLiteral("tabChave"));
        QStringList colunas;
        // Keeps the wanted columns that last year's table really has; one it lacks is left out of
        // the INSERT and takes the new table's default.
        for (const QString& col : ColunasConfiguracao)
            if (contem(chaveAnterior, col)) colunas << Identificador(col);
        // Also catches a missing tabChave, whose column list is empty. Thrown before the first
        // INSERT, so no settings row without a body code is ever written.
        if (!contem(colunas, QStringLiteral("Codigo_tabOrgaos")))
            throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                            QStringLiteral("O banco de dados anterior não tem a tabela de "
                                           "configuração do órgão (tabChave): %1")
                                .arg(nativo(bancoAnterior)));
        const QString lista = colunas.join(QStringLiteral(", "));
        // One list serves both sides of the statement, so values go to columns of the same name
        // whatever their order in either table.
        novo.executa(QStringLiteral("INSERT INTO main.tabChave (") + lista +
                     QStringLiteral(") SELECT ") + lista +
                     QStringLiteral(" FROM anterior.tabChave"));

        for (const QString& tabela : TabelasResponsaveis) {
            const QStringList destino = colunasDe(novo, QStringLiteral("main"), tabela);
            const QStringList origem = colunasDe(novo, Apelido, tabela);
            if (origem.isEmpty() || destino.isEmpty())
                throw ErroBanco(QStringLiteral("Banco de dados"), 0,
                                QStringLiteral("Tabela %1 não encontrada.").arg(tabela));
            // BimReferencia is left out of the shared columns because its value is not copied:
            // last year's closing period becomes this year's first.
            QStringList comuns;
            for (const QString& col : destino)
                if (col.compare(QLatin1String("BimReferencia"), Qt::CaseInsensitive) != 0 &&
                    contem(origem, col))
                    comuns << Identificador(col);
            const QString cols = comuns.join(QStringLiteral(", "));
            // The separator disappears when no column is shared, which keeps the statement valid.
            // With shared columns A and B it reads "(BimReferencia, A, B) SELECT ?, A, B"; with
            // none, "(BimReferencia) SELECT ?".
            const QString sep = comuns.isEmpty() ? QString() : QStringLiteral(", ");
            // Parameters bind in text order: the first is the period written, the second the
            // period searched for. If last year's table has no row for its sixth period, nothing
            // is inserted and no error is raised.
            novo.executa(QStringLiteral("INSERT INTO main.") + Identificador(tabela) +
                             QStringLiteral(" (BimReferencia") + sep + cols +
                             QStringLiteral(") SELECT ?") + sep + cols + QStringLiteral(" FROM ") +
                             Apelido + QLatin1Char('.') + Identificador(tabela) +
                             QStringLiteral(" WHERE BimReferencia = ?"),
                         {PrimeiroBimestre(), BimestreFinalAnterior()});
        }

        // Must follow the copy, since it overwrites the version and revision just brought from
        // last year's row.
        novo.executa(QStringLiteral("UPDATE main.tabChave SET VersaoAtualAplicativo = ?, "
                                    "RevisaoAtual = ?"),
                     {QStringLiteral("0"), RevisaoMigracao()});
        // Opened inside the same transaction, so the settings row never becomes permanent without
        // the period that goes with it.
        if (semPeriodo) abrePrimeiroBimestre(novo);
        t.confirma();
    } else if (semPeriodo) {
        Transacao t(novo);
        abrePrimeiroBimestre(novo);
        t.confirma();
    }
    novo.fecha();
}

bool mesmoArquivo(const QString& a, const QString& b)
{
    // The canonical path resolves links and relative parts, so two spellings of one file compare
    // equal. It is empty for a file that does not exist, hence a database not yet created never
    // matches.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Year followed by a two-digit period: an AnoExercicio of 2010 would give "201001".
QString PrimeiroBimestre()
{
    return QString::number(AnoExercicio) + QStringLiteral("01");
}
QString BimestreFinalAnterior()
{
    return QString::number(AnoAnterior) + QStringLiteral("06");
}
QString RevisaoMigracao()
{
    return QStringLiteral("%1.%2").arg(VersaoMenor).arg(VersaoRevisao);
}

QString ListaAnteriorPadrao()
{
    return QDir(QDir::fromNativeSeparators(ConfiguracaoAnterior::PastaInstalacaoAnterior()))
        .filePath(NomeBancoData);
}

QString TextoSemInstalacaoPadrao()
{
    const QString ano = QString::number(AnoExercicio);
    const QString anterior = QString::number(AnoAnterior);
    return QStringLiteral("O VADU ") + ano +
           QStringLiteral(" não foi instalado na pasta padrão. Para que todos os dados cadastrais "
                          "do(s)") +
           QStringLiteral("\r\n") + QStringLiteral("órgão(ãos) migrem do VADU ") + anterior +
           QStringLiteral(" para o VADU ") + ano +
           QStringLiteral(", selecione agora o arquivo data.mdb na") + QStringLiteral("\r\n") +
           QStringLiteral("pasta em que o VADU ") + ano + QStringLiteral(" foi instalado.");
}

QString TituloSelecaoLista()
{
    return QStringLiteral("Selecionar Banco de Dados do VADU ") + QString::number(AnoExercicio);
}

QString FiltroSelecaoLista()
{
    return QStringLiteral("Banco de Dados do Access (*.mdb)");
}

// A blank path, a folder or a missing file is refused with error 53 before any opening is tried.
// The two tables named are the ones CarregaOrgaosAnteriores joins.
Banco AbreListaAnterior(const QString& caminho)
{
    if (caminho.trimmed().isEmpty() || !QFileInfo(caminho).isFile())
        throw Erro(Origem, 53, QStringLiteral("Arquivo não encontrado: %1").arg(nativo(caminho)));
    // The previous installation's list is a Jet file; this program's, SQLite.
    return Banco::abreLeitura(caminho, {QStringLiteral("OrgaosCad"), QStringLiteral("Orgaos")});
}

void CarregaOrgaosAnteriores(const Banco& lista, MatrizGrid& matriz)
{
    // The caller's grid is emptied first and replaced only after the whole list is read, so a
    // failing query leaves it without rows rather than half filled.
    matriz.redimensiona(5, 0);
    // The inner join drops a registered body whose code has no entry in Orgaos; the rest keep the
    // order of their rowid.
    Consulta c = lista.consulta(
        QStringLiteral("SELECT c.codigo_lrf, o.nome, c.pasta_dados FROM OrgaosCad c "
                       "INNER JOIN Orgaos o ON o.sigla_lrf = c.codigo_lrf ORDER BY c.rowid"));
    MatrizGrid nova(5, 0);
    for (; !c.eof(); c.proximo()) {
        const int l = nova.adicionaLinha();
        nova.define(int(ColOrgao::Marca), l, false);
        nova.define(int(ColOrgao::Codigo), l, c.texto(0));
        nova.define(int(ColOrgao::Nome), l, c.texto(1));
        nova.define(int(ColOrgao::Pasta), l, c.texto(2));
    }
    matriz = nova;
}

bool OrgaoDisponivel(const Banco& bancoData, const QString& codigo)
{
    return bancoData
               .escalar(QStringLiteral("SELECT count(*) FROM Orgaos WHERE sigla_lrf = ?"),
                        {codigo.trimmed()})
               .toLongLong() > 0;
}

QString TextoOrgaoIndisponivel(const QString& nome)
{
    return QStringLiteral("Este órgão (") + nome +
           QStringLiteral(") não está mais disponível nesta versão do VADU Coleta");
}

MatrizGrid OrgaosEscolhidos(const MatrizGrid& matriz)
{
    MatrizGrid r(4, 0);
    for (int l = 1; l <= matriz.ultimaLinha(); ++l) {
        // Only a true value of boolean type counts as a mark. A null, a number 1 or a text "true"
        // is skipped, although QVariant would convert the last two to true.
        const QVariant marca = matriz.valor(int(ColOrgao::Marca), l);
        if (matriz.nulo(int(ColOrgao::Marca), l) || marca.metaType().id() != QMetaType::Bool ||
            !marca.toBool())
            continue;
        const int n = r.adicionaLinha();
        r.define(int(ColEscolhido::Codigo), n, matriz.valor(int(ColOrgao::Codigo), l));
        r.define(int(ColEscolhido::Nome), n, matriz.valor(int(ColOrgao::Nome), l));
        r.define(int(ColEscolhido::Pasta), n, matriz.valor(int(ColOrgao::Pasta), l));
    }
    return r;
}

// Trims as Caminhos does, so the name checked is the one the paths are built from.
bool PastaValida(const QString& pastaDados)
{
    return ListaOrgaos::NomePastaValido(pastaDados.trimmed());
}

// Both databases sit in a subfolder of the same name, one beside the earlier list and one in the
// program folder. A list at C:/Old/data.mdb and the folder " 01 " give C:/Old/01 as the earlier
// body's folder.
CaminhosOrgao Caminhos(const QString& listaAnterior, const QString& pastaDados)
{
    CaminhosOrgao c;
    const QString pasta = pastaDados.trimmed();
    c.pastaAnterior = QFileInfo(QDir::fromNativeSeparators(listaAnterior)).absolutePath();
    c.bancoAnterior = QDir(c.pastaAnterior).filePath(pasta + QLatin1Char('/') + NomeBancoPadrao);
    c.pastaNova = CaminhoPrograma(pasta);
    c.bancoNovo = QDir(c.pastaNova).filePath(NomeBancoPadrao);
    return c;
}

Ganchos& GanchosMigracao()
{
    return ganchos();
}
void RestauraGanchos()
{
    ganchos() = ganchosPadrao();
}

QString OrgaoEmCriacao()
{
    return g_emCriacao;
}
void ReiniciaMigracao()
{
    g_emCriacao.clear();
}

bool ImportarDados(ExecucaoMigracao& x, const QString& codigo, const QString& pastaDados,
                   const QString& listaAnterior, const AvisosMigracao& avisos)
{
    const auto erro = [&](const std::exception& ex) {
        if (avisos.erro) avisos.erro(ContextoErro, ex);
    };
    // Checked before any path is built, because the name is joined to folders that are read and
    // written.
    if (!PastaValida(pastaDados)) {
        erro(Erro(Origem, 0, QStringLiteral("Nome de pasta inválido: \"%1\".").arg(pastaDados)));
        return false;
    }
    const CaminhosOrgao c = Caminhos(listaAnterior, pastaDados);
    // Nothing to bring: the body is reported, and nothing is written.
    if (!QFileInfo(c.bancoAnterior).isFile()) return false;

    // Remembered before the session's database may be closed, since the end of the method must
    // reopen only what was open at the start.
    const bool haviaAberto = !x.semOrgaos && x.sessao.banco.aberto();
    const Orgaos::AvisosCriacao criacao{.erro = avisos.erro,
                                        .mensagem = avisos.mensagem,
                                        .alerta = avisos.alerta,
                                        .administrador = avisos.administrador,
                                        .importacao = x.importacao,
                                        .pastaPronta = x.pastaPronta};
    bool ok = false;
    try {
        if (mesmoArquivo(c.bancoAnterior, c.bancoNovo))
            throw Erro(Origem, 0,
                       QStringLiteral("O banco de dados anterior é o próprio banco do órgão "
                                      "nesta instalação: %1")
                           .arg(nativo(c.bancoNovo)));
        // The body may be the one open in the program: its file is written below.
        if (haviaAberto && QFileInfo(c.pastaNova).isDir()) x.sessao.banco.fecha();
        Orgaos::NovoOrgao novo;
        novo.codigo = codigo;
        novo.pastaDados = pastaDados;
        // Both flags are set before the creation is tried, so a failed creation still leaves the
        // body's name and orgaoCriado behind for the caller.
        novo.criaBanco = [&](const QString& pasta) {
            g_emCriacao = pastaDados;
            x.orgaoCriado = true;
            return ganchos().criaBanco ? ganchos().criaBanco(pasta)
                                       : Orgaos::EstruturaBancoOrgao(pasta, pastaDados, criacao);
        };
        novo.conclui = ganchos().conclui;
        // Settings, persons and the first period where the database lacks them,
        // then last year's annex data, each whole or not at all.
        novo.completa = [&](const QString& banco) {
            // Commits by itself before the transport starts: a transport that fails or is absent
            // leaves the settings in place, and a later run finds them and does not copy them
            // again.
            copiaConfiguracao(c.bancoAnterior, banco);
            if (!ganchos().transporte) {
                if (avisos.mensagem)
                    avisos.mensagem(
                        QStringLiteral("A importação dos dados dos anexos do ano anterior "
                                       "ainda não está disponível nesta versão."));
                return false;
            }
            return ganchos().transporte(c.bancoAnterior, banco, x, avisos);
        };
        ok = Orgaos::MontaOrgao(x.sessao.bancoData, novo, criacao) !=
             Orgaos::ResultadoMontagem::Falhou;
    } catch (const ProgramaEncerrado&) {
        // Caught ahead of the general handler so that the program's ending is passed on, not
        // reported as an import error; the reopening below is skipped too.
        throw;
    } catch (const std::exception& ex) {
        erro(ex);
        ok = false;
    }

    // Runs after success and failure alike. An error while reopening turns the result to false
    // even if the import itself worked.
    if (haviaAberto && !x.sessao.banco.aberto()) {
        try {
            if (x.reabreOrgao) x.reabreOrgao();
        } catch (const std::exception& ex) {
            erro(ex);
            ok = false;
        }
    }
    return ok;
}

// Each name becomes "*name" and a carriage return under its heading, and an empty list drops its
// heading. Imported A and B with no problems give the first heading, then "*A" and "*B"; two empty
// lists give an empty text.
QString ResumoImportacao(const QStringList& importados, const QStringList& problemas)
{
    auto lista = [](const QStringList& nomes) {
        QString t;
        for (const QString& n : nomes)
            t += QLatin1Char('*') + n + QLatin1Char('\r');
        return t;
    };
    QString r;
    if (!importados.isEmpty())
        r += QStringLiteral("Orgãos Importados com Sucesso:") + QLatin1Char('\r') +
             lista(importados);
    if (!problemas.isEmpty())
        r += QStringLiteral("Orgãos Que Apresentaram Problemas Na Importação:") +
             QLatin1Char('\r') + lista(problemas);
    return r;
}

} // namespace Migracao

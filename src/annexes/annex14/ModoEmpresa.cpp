/*
 * Turns a body's database over to company mode and writes the placeholder rows that this mode
 * needs. The switch runs in a fixed order inside one transaction: the six chain tables are set
 * aside as copies, recreated from the folder's scripts and indexed, then the placeholder
 * commitment is inserted and the settings row marked. Table and column names come from the Annex
 * 14 description through marks in braces, so the SQL here holds templates. Liquidations inserted
 * later point at the placeholder commitment by its fixed id, so the switch has to come first.
 */
#include "ModoEmpresa.h"

#include "annexes/annex14/descricao/DescricaoAnexo14.h"
#include "platform/Arquivos.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Moeda.h"
#include "provisioning/Orgaos.h"
#include "shell/Sessao.h"

#include <QDateTime>
#include <QFileInfo>

namespace Anexo14 {

// Parents come before their children: commitment, liquidation, payment, then the annulments. The
// list is built on the first call and lives until the program ends, so the reference may be kept.
// Both passes of the switch, setting aside and recreating, walk this same list.
const QStringList& TabelasCadeia()
{
    static const QStringList tabelas{
        Descricao14::Tabela(Descricao14::Nivel::Empenho).nome,
        Descricao14::Tabela(Descricao14::Nivel::Liquidacao).nome,
        Descricao14::Tabela(Descricao14::Nivel::Pagamento).nome,
        Descricao14::Tabela(Descricao14::Nivel::AnulacaoEmpenho).nome,
        Descricao14::Tabela(Descricao14::Nivel::AnulacaoLiquidacao).nome,
        Descricao14::Tabela(Descricao14::Nivel::AnulacaoPagamento).nome};
    return tabelas;
}

namespace {

// One single-column index as three templates. ComTabelasAnexo14 fills in the marks in braces when
// the index is created, so "nota_empenho_{empenho}" ends in the real table name; a name without
// braces is used as it stands.
struct Indice
{
    const char* nome;
    const char* tabela;
    const char* coluna;
};

// The indexes a rebuilt chain must have, the reference tables' included; an
// Annex 14 table's name is its mark (ComTabelasAnexo14), in the index's name too,
// and so is an Annex 14 column's.
const Indice Indices[] = {
    {"idAnexo14Empenho_{empenho}", "{empenho}", "{idEmpenho}"},
    {"nota_empenho_{empenho}", "{empenho}", "{notaEmpenho}"},
    {"idTipoProcedimentoLicitatorio_{empenho}", "{empenho}", "{procedimento}"},
    {"ClassInstitucional_{empenho}", "{empenho}", "{unidade}"},
    {"NatCategoriaEconom_{empenho}", "{empenho}", "{categoria}"},
    {"NatGrupoDesp_{empenho}", "{empenho}", "{grupo}"},
    {"idRecursoVinculado_{empenho}", "{empenho}", "{recurso}"},
    {"FuncionalFuncao_{empenho}", "{empenho}", "{funcao}"},
    {"FuncionalSubFuncao_{empenho}", "{empenho}", "{subfuncao}"},
    {"NatModAplicacao_{empenho}", "{empenho}", "{modalidade}"},
    {"NatElemDespesa_{empenho}", "{empenho}", "{elemento}"},
    {"NatDesdobramento_{empenho}", "{empenho}", "{desdobramento}"},
    {"ProgramaticaProjeto_{empenho}", "{empenho}", "{projeto}"},
    {"idTipoEmpenho_{empenho}", "{empenho}", "{tipoDoEmpenho}"},
    {"idCredor_{empenho}", "{empenho}", "{credor}"},
    {"idOrdenador_{empenho}", "{empenho}", "{ordenador}"},
    {"idFonte_{empenho}", "{empenho}", "{fonte}"},
    {"idTipoProcedimentoLicitatorio_TipoProcedimentoLicitatorio", "{tipoProcedimento}",
     "{idTipoProcedimento}"},
    {"idClassNatCategoriaEconomica_ClassNatCategoriaEconomica",
     "ClassificacaoNaturezaCategoriaEconomica", "idClassificacaoNaturezaCategoriaEconomica"},
    {"idClassNatGrupoNaturezaDespesa_ClassGrupoNaturezaDespesa",
     "ClassificacaoNaturezaGrupoNaturezaDespesa", "idClassificacaoNaturezaGrupoNaturezaDespesa"},
    {"idClassNatModalidadeAplicacao_ClassModalidadeAplicacao",
     "ClassificacaoNaturezaModalidadeAplicacao", "idClassificacaoNaturezaModalidadeAplicacao"},
    {"idClassNatElementoDespesa_ClassElementoDespesa", "ClassificacaoNaturezaElementoDespesa",
     "idClassificacaoNaturezaElementoDespesa"},
    {"idClassNatDesdobramentoDespesa_ClassDesdobramentoDespesa",
     "ClassificacaoNaturezaDesdobramentoDespesa", "idClassificacaoNaturezaDesdobramentoDespesa"},
    {"idRecursoVinculado_RecursoVinculado", "{recursoVinculado}", "{idDoRecurso}"},
    {"idAnexo14Liquidacao_{liquidacao}", "{liquidacao}", "{idLiquidacao}"},
    {"idAnexo14Pagamento_{pagamento}", "{pagamento}", "{idPagamento}"},
    {"idAnexo14Liquidacao_{anulacaoLiquidacao}", "{anulacaoLiquidacao}", "{liquidacaoDoFilho}"},
    {"idAnexo14Pagamento_{anulacaoPagamento}", "{anulacaoPagamento}", "{pagamentoDaAnulacao}"},
};

// The current local time in the text form the database stores, used for the rows written here.
QString agora()
{
    return TextoDataBanco(QDateTime::currentDateTime());
}

// A script of the folder belongs to a chain table when its name, less the
// number and an index prefix, ends with the table's name: "30000_tabAnexo14Movimento.sql"
// and "30001_idx…_tabAnexo14Movimento.sql", never "…_tabAnexo14Movimento_Bkp".
bool scriptDaTabela(const QString& arquivo, const QString& tabela)
{
    // Only the last suffix is cut off, and the underscore put before the table name must match
    // too: a script ending in "xtabAnexo14Movimento" is not taken for "tabAnexo14Movimento".
    QString nome = QFileInfo(arquivo).completeBaseName();
    return nome.endsWith(QLatin1Char('_') + tabela, Qt::CaseInsensitive);
}

// Moves a table out of the way under its "_Bkp" name, rows included, and frees its name and its
// index names for the rebuild.
void guardaTabela(const Banco& banco, const QString& tabela)
{
    // A table the body does not have yet leaves nothing to keep; the rename would fail on it.
    if (!banco.tabelas().contains(tabela, Qt::CaseInsensitive)) return;
    // There is one copy per table. A former copy is dropped first, since SQLite refuses to rename
    // onto a name in use; running the switch again therefore replaces the earlier copies.
    const QString copia = Identificador(tabela + QStringLiteral("_Bkp"));
    banco.executa(QStringLiteral("DROP TABLE IF EXISTS ") + copia);
    // The renamed table takes its indexes along under their names; they go, so
    // that the fresh table gets indexes of its own under the same names.
    QStringList indices;
    // Rows with a null sql are the indexes SQLite makes itself for UNIQUE and PRIMARY KEY
    // constraints; it refuses to drop those, so they are left out. The names are gathered before
    // the first drop, so that the schema does not change while it is still being read.
    Consulta c =
        banco.consulta(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' "
                                      "AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL"),
                       {tabela});
    for (; !c.eof(); c.proximo())
        indices << c.texto(0);
    for (const QString& i : indices)
        banco.executa(QStringLiteral("DROP INDEX ") + Identificador(i));
    banco.executa(QStringLiteral("ALTER TABLE ") + Identificador(tabela) +
                  QStringLiteral(" RENAME TO ") + copia);
}

} // namespace

// The steps depend on one another: the scripts need the table names free, the indexes and the
// placeholder need the new tables. SQLite runs schema changes inside transactions as well, so an
// exception before the final confirma undoes the renames together with the rows.
void GravaChkPortaria(const Banco& banco, const QString& codigoOrgao, const Bimestre& periodo,
                      const QString& pastaCreateTable)
{
    const QStringList scripts = Arquivos::ArquivosDaPasta(pastaCreateTable);
    Transacao transacao(banco);
    // Views that read the chain keep reading the rebuilt tables, not the copies.
    banco.executa(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    for (const QString& tabela : TabelasCadeia())
        guardaTabela(banco, tabela);
    banco.executa(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    for (const QString& tabela : TabelasCadeia()) {
        bool criada = false;
        // There is no stop at the first match: a table may have its own script and further ones
        // for its indexes, and all of them must run.
        for (const QString& arquivo : scripts) {
            if (!scriptDaTabela(arquivo, tabela)) continue;
            banco.executa(Orgaos::JuntaLinhasDDL(Orgaos::LeLinhasScript(arquivo)));
            criada = true;
        }
        // A matching script alone is no proof, as it may create something else, so the table
        // itself is looked up too. Without this check the switch could end with a table missing
        // from the chain.
        if (!criada || !banco.tabelas().contains(tabela, Qt::CaseInsensitive))
            throw ErroBanco(QStringLiteral("Anexo 14"), 0,
                            QStringLiteral("Script de criação da tabela %1 não encontrado em %2")
                                .arg(tabela, pastaCreateTable));
    }
    for (const Indice& i : Indices) {
        const QString tabela = ComTabelasAnexo14(QString::fromLatin1(i.tabela));
        // The list also names reference tables, and one that this database lacks is passed over
        // instead of failing the switch.
        if (!banco.existeTabela(tabela)) continue;
        // IF NOT EXISTS matters because a script of the folder may already have created an index
        // under the same name.
        banco.executa(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                          .arg(Identificador(ComTabelasAnexo14(QString::fromLatin1(i.nome))),
                               Identificador(tabela),
                               Identificador(ComTabelasAnexo14(QString::fromLatin1(i.coluna)))));
    }
    const QString momento = agora();
    // This must be the first row of the new table, so that it gets id 1, the value of
    // IdEmpenhoEmpresa that placeholder liquidations refer to. Its value is zero, and its date and
    // its registration time are the same moment.
    banco.executa(
        ComTabelasAnexo14(QStringLiteral("INSERT INTO {empenho} ({periodo}, {dataEmpenho}, "
                                         "{valorEmpenho}, {justificativaEmpenho}, {horaRegistro}) "
                                         "VALUES (?, ?, ?, ?, ?)")),
        {periodo.chave(), momento, QVariant::fromValue(Moeda()), JustificativaEmpresa, momento});
    // No row updated means the body has no settings row. Throwing here keeps the chain from being
    // rebuilt while the settings still lack the company mark.
    if (banco.executa(
            QStringLiteral("UPDATE tabChave SET Orgao_Sas = 1 WHERE Codigo_tabOrgaos = ?"),
            {codigoOrgao}) == 0)
        throw ErroBanco(
            QStringLiteral("Anexo 14"), 0,
            QStringLiteral("Configuração do órgão %1 não encontrada.").arg(codigoOrgao));
    transacao.confirma();
}

void GravaChkPortaria(const Sessao& s)
{
    GravaChkPortaria(s.banco, s.codigoOrgao, s.periodo,
                     s.caminhoPrograma(QStringLiteral("ScriptSQL/CreateTable")));
}

// Runs no transaction of its own, so a caller that wants this row and its payment to stand or fall
// together has to open one around both.
qint64 InsereLiquidacaoEmpresa(const Banco& banco, const Bimestre& periodo,
                               const QString& processoPagamento)
{
    // The trimmed text only decides between null and a value; what is stored is the text as
    // passed, so " 12 " keeps its blanks.
    const QString processo = processoPagamento.trimmed();
    banco.executa(ComTabelasAnexo14(
                      QStringLiteral("INSERT INTO {liquidacao} ({periodo}, "
                                     "{empenhoDaLiquidacao}, {processoPagamento}, "
                                     "{valorLiquidacao}, {registrado}) VALUES (?, ?, ?, ?, ?)")),
                  {periodo.chave(), IdEmpenhoEmpresa,
                   processo.isEmpty() ? QVariant() : QVariant(processoPagamento),
                   QVariant::fromValue(Moeda()), agora()});
    // Must directly follow the insert: another insert on this connection would change the last id.
    return banco.ultimoId();
}

} // namespace Anexo14

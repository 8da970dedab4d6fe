/*
 * Describes to the import run how a file of expenditure by function is read, checked and stored.
 * LayoutAnexo02 cuts each line into named fields, Critica logs what is wrong with them, and Grava
 * writes them to the table. Critica and Grava both find an existing row through ChaveExistente, so
 * they agree on what makes a line the same. ImportadorAnexo02 ties these steps together and binds
 * them to one database and one period.
 */
#include "ImportacaoAnexo02.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "platform/Banco.h"
#include "shell/Auxiliares.h"
#include "shell/Sessao.h"

namespace {

const TabelaAnexo& tabela()
{
    return Descricao02::Despesa();
}

// The file's amounts are the table's value columns, in its order; its keys by place.
enum Chave { Funcao = 4, SubFuncao = 5, TipoOrcamento = 6 };
// Positions in the table's value columns, counted from 0, so EmpBimestre = 2 runs on to
// LiqExercicio = 5. Reordering the table's columns without these would compare the wrong amounts.
enum ColunaValor { EmpBimestre = 2, EmpExercicio, LiqBimestre, LiqExercicio };
// Built during static initialisation, so tabela() has to work by then. The names serve both as
// field names of the line and as column names in the SQL.
const QStringList Valores = tabela().nomes();

// Value fields follow one another, 14 characters each from position 9. Eight of them end at 9 + 8
// * 14 = 121, where TipoOrcamento starts; a ninth value column would run over it.
Layout LayoutAnexo02()
{
    Layout l = {{QStringLiteral("CodigoFuncao"), 3, 2, false},
                {QStringLiteral("CodigoSubFuncao"), 5, 3, false}};
    int inicio = 9;
    for (const QString& v : Valores) {
        l.append({v, inicio, 14, false, false, false, FormaCampo::Valor});
        inicio += 14;
    }
    l.append({QStringLiteral("TipoOrcamento"), 121, 1, false});
    return l;
}

// Four parts make the key: function, budget type, subfunction and period. The result is the rowid,
// or an invalid QVariant when there is no such row. The bound values must follow the order of the
// conditions.
QVariant ChaveExistente(const Banco& banco, const QString& bimReferencia, const CamposLinha& c)
{
    const TabelaAnexo& t = tabela();
    return banco.escalar(
        QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? AND %3 = ? AND %4 = ? AND %5 = ?")
            .arg(Identificador(t.nome), Identificador(t.chaves.at(Funcao)),
                 Identificador(t.chaves.at(TipoOrcamento)), Identificador(t.chaves.at(SubFuncao)),
                 Identificador(t.periodo)),
        {c.value(QStringLiteral("CodigoFuncao")), c.value(QStringLiteral("TipoOrcamento")),
         c.value(QStringLiteral("CodigoSubFuncao")), bimReferencia});
}

// Every failed rule is logged, but only the last code is returned, and 0 means that none failed. A
// line failing 306 and 308 logs both and returns 308.
int Critica(const Banco& banco, const QString& bimReferencia, const CamposLinha& c, int numeroLinha,
            LogImportacao& log)
{
    int codigo = 0;
    const auto falta = [&](int n) {
        codigo = n;
        log.grava(QStringLiteral("DESP. FUNÇÃO - Num. Linha : ") + QString::number(numeroLinha),
                  QString::number(n) + QStringLiteral(" - ") + RetornaMensagem(banco, n));
    };
    const QString funcao = c.value(QStringLiteral("CodigoFuncao"));
    const QString subFuncao = c.value(QStringLiteral("CodigoSubFuncao"));
    const QString tipo = c.value(QStringLiteral("TipoOrcamento")).trimmed();
    if (funcao.trimmed().isEmpty()) falta(300);
    if (subFuncao.trimmed().isEmpty()) falta(301);
    if (tipo.isEmpty())
        falta(309);
    else if (tipo != u"1" && tipo != u"2")
        falta(310);
    // The code must also exist in its reference table; an unknown one shares the number used for
    // an empty one.
    if (!banco.escalar(QStringLiteral("SELECT 1 FROM tabDespFuncFuncao WHERE codigo = ?"), {funcao})
             .isValid())
        falta(300);
    if (!banco
             .escalar(QStringLiteral("SELECT 1 FROM tabDespFuncSubFuncao WHERE codigo = ?"),
                      {subFuncao})
             .isValid())
        falta(301);
    // A row with the same key already in the period is reported as 305.
    if (ChaveExistente(banco, bimReferencia, c).isValid()) falta(305);
    const QString dotacao = c.value(tabela().coluna(0)).trimmed();
    if (dotacao.isEmpty() || dotacao == u"0") falta(306);
    // Compared as amounts: a field padded with blanks is worth its figures, not its text order.
    const auto menor = [&c](ColunaValor exercicio, ColunaValor bimestre) {
        // Strictly less, so equal amounts pass: 100 for the year against 150 for the bimester
        // fails, 150 against 150 does not.
        return ValorImportado(c.value(tabela().coluna(exercicio))) <
               ValorImportado(c.value(tabela().coluna(bimestre)));
    };
    if (menor(EmpExercicio, EmpBimestre)) falta(307);
    if (menor(LiqExercicio, LiqBimestre)) falta(308);
    return codigo;
}

// Updates the row with the same key or inserts a new one. The columns and the bound values are
// built as two parallel lists, so each addition to one needs its counterpart in the other at the
// same place.
void Grava(const Banco& banco, const QString& bimReferencia, const CamposLinha& c)
{
    const TabelaAnexo& t = tabela();
    QStringList colunas = Valores;
    colunas << t.chaves.at(TipoOrcamento);
    const QVariant existente = ChaveExistente(banco, bimReferencia, c);
    QVariantList valores;
    for (const QString& v : Valores)
        valores.append(QVariant::fromValue(ValorImportado(c.value(v))));
    valores.append(c.value(QStringLiteral("TipoOrcamento")));
    if (existente.isValid()) {
        // The rowid goes last because its placeholder, in the WHERE, comes after those of the SET
        // list.
        valores.append(existente);
        QStringList atribuicoes;
        for (const QString& coluna : colunas)
            atribuicoes << Identificador(coluna) + QStringLiteral(" = ?");
        banco.executa(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                          .arg(Identificador(t.nome), atribuicoes.join(QStringLiteral(", "))),
                      valores);
        return;
    }
    // Only a new row needs the rest of its key. Period, function and subfunction are added here in
    // the same order as their columns just below.
    valores.append({bimReferencia, c.value(QStringLiteral("CodigoFuncao")),
                    c.value(QStringLiteral("CodigoSubFuncao"))});
    colunas << t.periodo << t.chaves.at(Funcao) << t.chaves.at(SubFuncao);
    QStringList nomes, marcas;
    for (const QString& coluna : colunas) {
        nomes << Identificador(coluna);
        marcas << QStringLiteral("?");
    }
    banco.executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(Identificador(t.nome), nomes.join(QStringLiteral(", ")),
                           marcas.join(QStringLiteral(", "))),
                  valores);
}

} // namespace

// The callbacks hold their own copies of the database object and the period key instead of a
// reference to the session, so they can outlive this call, and a later change of period in the
// session does not redirect them.
ImportadorAnexo ImportadorAnexo02(const Sessao& sessao)
{
    // The run works on the body and period of the window that opened it.
    const Banco banco = sessao.banco;
    const QString bim = sessao.chavePeriodo();
    ImportadorAnexo i;
    i.titulo = QStringLiteral("Importação de dados Anexo 02 - Despesa por Função");
    i.tituloDialogo = QStringLiteral("Localizar arquivo de dados de Despesa por Função");
    i.tagInicio = 2;
    i.tagFim = 11;
    i.tag = [](const QString& chavePeriodo) { return QStringLiteral("A02_") + chavePeriodo; };
    i.mensagemConteudo =
        QStringLiteral("O Arquivo selecionado não contém dados de despesa por função.");
    // One table, with its period column, fills all three roles, so the later two entries simply
    // repeat this one.
    i.movimento = {tabela().nome, tabela().periodo};
    i.apagadas = {i.movimento};
    i.copiadasBancoAnterior = {i.movimento};
    i.prefixoLog = QStringLiteral("DF");
    // The character argument is ignored here and in the two callbacks below: all lines share one
    // layout, one check and one way of being stored.
    i.layout = [](QChar) { return LayoutAnexo02(); };
    i.critica = [banco, bim](const CamposLinha& c, QChar, int numeroLinha, LogImportacao& log) {
        return Critica(banco, bim, c, numeroLinha, log);
    };
    i.grava = [banco, bim](const CamposLinha& c, QChar, ContextoLinha&) { Grava(banco, bim, c); };
    return i;
}

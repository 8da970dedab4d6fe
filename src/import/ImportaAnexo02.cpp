/*
 * Describes the Annex 02 import as a fixed-width layout, a check and a write, which
 * ImportadorAnexo02 hands over as callbacks. The check and the write look for an existing row by
 * the same key: function, budget type, subfunction and open period. The check logs such a row as a
 * fault, while the write updates it instead of inserting a second one.
 */
#include "ImportaAnexo02.h"

#include "shell/Auxiliares.h"
#include "shell/Estado.h"

namespace {

// This order is shared by the file positions in the layout and by the placeholders of both the
// UPDATE and the INSERT. Moving a name here alone would put amounts in the wrong columns.
const QStringList Valores = {
    QStringLiteral("ValorDotInicial"),   QStringLiteral("ValorDotAtualizada"), QStringLiteral("ValorEmpBimestre"),
    QStringLiteral("ValorEmpExercicio"), QStringLiteral("ValorLiqBimestre"),   QStringLiteral("ValorLiqExercicio"),
    QStringLiteral("ValorPagoExercicio"), QStringLiteral("ValorRPNP")};

Layout LayoutAnexo02()
{
    Layout l = {{QStringLiteral("CodigoFuncao"), 3, 2, false}, {QStringLiteral("CodigoSubFuncao"), 5, 3, false}};
    // Eight amounts of 14 characters follow one another from 9: the first takes 9 to 22 and the
    // last 107 to 120, which leaves 121 for the budget type.
    int inicio = 9;
    for (const QString& v : Valores) {
        l.append({v, inicio, 14, false});
        inicio += 14;
    }
    l.append({QStringLiteral("TipoOrcamento"), 121, 1, false});
    return l;
}

QVariant ChaveExistente(const CamposLinha& c)
{
    // Both callers take a valid result as a row found, and Grava uses it as the rowid to update.
    return Estado().BancoOrgao.escalar(
        QStringLiteral("SELECT rowid FROM tabDespFuncMovimento WHERE Codigo_tabDespFuncFuncao = ? AND "
                       "Codigo_TipoOrcamento = ? AND Codigo_tabDespFuncSubFuncao = ? AND BimReferencia = ?"),
        {c.value(QStringLiteral("CodigoFuncao")), c.value(QStringLiteral("TipoOrcamento")),
         c.value(QStringLiteral("CodigoSubFuncao")), Estado().BimReferenciaAtual});
}

int Critica(const CamposLinha& c, QChar, int numeroLinha, LogImportacao& log)
{
    // The tests go on after a fault, so one line can log several; the code returned is that of the
    // last one logged, or 0 when there was none.
    int codigo = 0;
    const auto falta = [&](int n) {
        codigo = n;
        log.grava(QStringLiteral("DESP. FUNÇÃO - Num. Linha : ") + QString::number(numeroLinha),
                  QString::number(n) + QStringLiteral(" - ") + RetornaMensagem(n));
    };
    const Banco banco = Estado().BancoOrgao;
    const QString funcao = c.value(QStringLiteral("CodigoFuncao"));
    const QString subFuncao = c.value(QStringLiteral("CodigoSubFuncao"));
    const QString tipo = c.value(QStringLiteral("TipoOrcamento")).trimmed();
    if (funcao.trimmed().isEmpty())
        falta(300);
    if (subFuncao.trimmed().isEmpty())
        falta(301);
    if (tipo.isEmpty())
        falta(309);
    else if (tipo != u"1" && tipo != u"2")
        falta(310);
    if (!banco.escalar(QStringLiteral("SELECT 1 FROM tabDespFuncFuncao WHERE codigo = ?"), {funcao}).isValid())
        falta(300);
    if (!banco.escalar(QStringLiteral("SELECT 1 FROM tabDespFuncSubFuncao WHERE codigo = ?"), {subFuncao}).isValid())
        falta(301);
    if (ChaveExistente(c).isValid())
        falta(305);
    const QString dotacao = c.value(QStringLiteral("ValorDotInicial")).trimmed();
    if (dotacao.isEmpty() || dotacao == u"0")
        falta(306);
    // Compared as amounts: a field padded with blanks is worth its figures, not its text order.
    const auto menor = [&c](const char* exercicio, const char* bimestre) {
        return ValorImportado(c.value(QLatin1String(exercicio))) <
               ValorImportado(c.value(QLatin1String(bimestre)));
    };
    // The exercise's amount may equal the bimester's but not be below it: 500 against 800 logs
    // 307, 800 against 800 passes.
    if (menor("ValorEmpExercicio", "ValorEmpBimestre"))
        falta(307);
    if (menor("ValorLiqExercicio", "ValorLiqBimestre"))
        falta(308);
    return codigo;
}

void Grava(const CamposLinha& c, QChar, ContextoLinha&)
{
    const Banco banco = Estado().BancoOrgao;
    const QVariant existente = ChaveExistente(c);
    // Values are bound by position. The eight amounts and the budget type fill the first nine
    // places of both statements; then comes the rowid for the UPDATE, or the period, function and
    // subfunction for the INSERT's twelve.
    QVariantList valores;
    for (const QString& v : Valores)
        valores.append(QVariant::fromValue(ValorImportado(c.value(v))));
    valores.append(c.value(QStringLiteral("TipoOrcamento")));
    if (existente.isValid()) {
        valores.append(existente);
        banco.executa(QStringLiteral("UPDATE tabDespFuncMovimento SET ValorDotInicial = ?, ValorDotAtualizada = ?, "
                                     "ValorEmpBimestre = ?, ValorEmpExercicio = ?, ValorLiqBimestre = ?, "
                                     "ValorLiqExercicio = ?, ValorPagoExercicio = ?, ValorRPNP = ?, "
                                     "Codigo_TipoOrcamento = ? WHERE rowid = ?"),
                      valores);
        return;
    }
    valores.append({Estado().BimReferenciaAtual, c.value(QStringLiteral("CodigoFuncao")),
                    c.value(QStringLiteral("CodigoSubFuncao"))});
    banco.executa(QStringLiteral("INSERT INTO tabDespFuncMovimento (ValorDotInicial, ValorDotAtualizada, "
                                 "ValorEmpBimestre, ValorEmpExercicio, ValorLiqBimestre, ValorLiqExercicio, "
                                 "ValorPagoExercicio, ValorRPNP, Codigo_TipoOrcamento, BimReferencia, "
                                 "Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  valores);
}

} // namespace

ImportadorAnexo ImportadorAnexo02()
{
    ImportadorAnexo i;
    i.titulo = QStringLiteral("Importação de dados Anexo 02 - Despesa por Função");
    i.tituloDialogo = QStringLiteral("Localizar arquivo de dados de Despesa por Função");
    // The tag spans characters 2 to 11, ten in all, as in "A02_201603": four for the prefix and
    // six for the open period.
    i.tagInicio = 2;
    i.tagFim = 11;
    i.tag = [] { return QStringLiteral("A02_") + Estado().BimReferenciaAtual; };
    i.mensagemConteudo = QStringLiteral("O Arquivo selecionado não contém dados de despesa por função.");
    i.movimento = {QStringLiteral("tabDespFuncMovimento"), QStringLiteral("BimReferencia")};
    i.apagadas = {i.movimento};
    i.copiadasBancoAnterior = {{QStringLiteral("tabDespFuncMovimento"), QStringLiteral("BimReferencia")}};
    i.prefixoLog = QStringLiteral("DF");
    // The line type is ignored here, as it is in the check and the write, because all lines share
    // one layout.
    i.layout = [](QChar) { return LayoutAnexo02(); };
    i.critica = Critica;
    i.grava = Grava;
    return i;
}

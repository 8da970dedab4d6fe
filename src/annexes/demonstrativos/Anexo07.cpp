#include "Anexo07.h"

namespace Anexo07 {

namespace {

const QStringList& Colunas()
{
    static const QStringList c{
        QStringLiteral("RPPInscritosExercAnt"),  QStringLiteral("RPPInscritosExercRef"),
        QStringLiteral("RPPCancelados"),         QStringLiteral("RPPPagos"),
        QStringLiteral("RPPAPagar"),             QStringLiteral("RPNPInscritosExercAnt"),
        QStringLiteral("RPNPInscritos"),         QStringLiteral("RPNPLiquidados"),
        QStringLiteral("RPNPCancelados"),        QStringLiteral("RPNPPagos"),
        QStringLiteral("RPNPAPagar"),            QStringLiteral("SaldoTotalRestosPagar")};
    return c;
}

} // namespace

DefinicaoRegistro Definicao(int poder)
{
    DefinicaoRegistro d;
    d.tabela = QStringLiteral("tabAnexo07Movimento");
    d.fixas = {{QStringLiteral("Codigo_Poder"), poder}};
    d.campos << CampoRegistro{QStringLiteral("Orgao"), TipoValor::Texto};
    for (const QString& c : Colunas())
        d.campos << CampoRegistro{c, TipoValor::Valor};
    d.numeroDaTabela = true;
    d.colunaReferencia = QStringLiteral("Codigo_Poder");
    d.tabelaReferencia = QStringLiteral("tabAnexo07Poderes");
    d.chaveReferencia = QStringLiteral("Codigo");
    return d;
}

Saldos CalculaSaldos(const LeValorColuna& le)
{
    Saldos s;
    s.a = le(Col::RPPInscritosExercAnt) + le(Col::RPPInscritosExercRef) - (le(Col::RPPCancelados) + le(Col::RPPPagos));
    s.b = le(Col::RPNPInscritosExercAnt) + le(Col::RPNPInscritos) - (le(Col::RPNPCancelados) + le(Col::RPNPPagos));
    s.total = s.a + s.b;
    return s;
}

bool PagosAcimaLiquidados(const LeValorColuna& le)
{
    return le(Col::RPNPPagos) > le(Col::RPNPLiquidados);
}

QString PeriodoAnterior(const Banco& banco, const QString& bimReferencia)
{
    return banco
        .escalar(QStringLiteral("SELECT MAX(BimReferencia) FROM tabAnexo07Movimento WHERE BimReferencia < ?"),
                 {bimReferencia})
        .toString();
}

int ImportaPeriodo(const Banco& banco, const QString& bimReferencia, const QString& origem)
{
    const QString colunas =
        QStringLiteral("Codigo_Poder, Seq, Orgao, ") + Colunas().join(QStringLiteral(", "));
    Transacao tr(banco);
    banco.executa(QStringLiteral("DELETE FROM tabAnexo07Movimento WHERE BimReferencia = ?"), {bimReferencia});
    const qint64 n = banco.executa(QStringLiteral("INSERT INTO tabAnexo07Movimento (BimReferencia, %1) "
                                                  "SELECT ?, %1 FROM tabAnexo07Movimento WHERE BimReferencia = ?")
                                       .arg(colunas),
                                   {bimReferencia, origem});
    tr.confirma();
    return int(n);
}

bool MostraJudiciario(const QString& esfera)
{
    return esfera.trimmed().compare(QStringLiteral("M"), Qt::CaseInsensitive) != 0;
}

} // namespace Anexo07

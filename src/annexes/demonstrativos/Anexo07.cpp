/*
 * Describes the annex table to the generic record code for one poder, and adds the annex's own
 * balance arithmetic, a payment check and the copy of a period's rows into another period.
 * Definition, period search and import all take the table name from Descricao07::Tabela(), so they
 * address the same table. The arithmetic reads its amounts through a callback and does not touch
 * the database.
 */
#include "Anexo07.h"

#include "annexes/descricoes/DescricoesDemonstrativos.h"

namespace Anexo07 {

DefinicaoRegistro Definicao(int poder)
{
    DefinicaoRegistro d;
    const TabelaAnexo& t = Descricao07::Tabela();
    d.tabela = t.nome;
    // RegistroLivre filters listing, updates and deletes by this pair and writes it into new rows,
    // so one poder's rows stay apart from another's.
    d.fixas = {{t.campo(), poder}};
    d.campos = CamposRegistro(t);
    d.numeroDaTabela = true;
    d.colunaReferencia = t.campo();
    d.tabelaReferencia = Descricao07::TabelaPoderes();
    d.chaveReferencia = Descricao07::ChavePoderes();
    return d;
}

Saldos CalculaSaldos(const LeValorColuna& le)
{
    Saldos s;
    // With 100 and 50 inscribed, 10 cancelled and 30 paid, the balance is 150 - 40 = 110.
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
    // With no earlier period MAX gives NULL, which comes back as an empty string.
    return banco
        .escalar(QStringLiteral("SELECT MAX(BimReferencia) FROM %1 WHERE BimReferencia < ?")
                     .arg(Identificador(Descricao07::Tabela().nome)),
                 {bimReferencia})
        .toString();
}

int ImportaPeriodo(const Banco& banco, const QString& bimReferencia, const QString& origem)
{
    const TabelaAnexo& t = Descricao07::Tabela();
    QStringList nomes;
    for (const QString& n : t.chaves + t.nomes())
        nomes << Identificador(n);
    const QString colunas = nomes.join(QStringLiteral(", "));
    const QString tabela = Identificador(t.nome);
    Transacao tr(banco);
    // The delete runs before the copy, so origem must be a different period or the source rows
    // would be gone.
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = ?").arg(tabela), {bimReferencia});
    const qint64 n = banco.executa(QStringLiteral("INSERT INTO %2 (BimReferencia, %1) "
                                                  "SELECT ?, %1 FROM %2 WHERE BimReferencia = ?")
                                       .arg(colunas, tabela),
                                   {bimReferencia, origem});
    tr.confirma();
    return int(n);
}

bool MostraJudiciario(const QString& esfera)
{
    return esfera.trimmed().compare(QStringLiteral("M"), Qt::CaseInsensitive) != 0;
}

} // namespace Anexo07

#include "Anexo02.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "shell/Sessao.h"

namespace Anexo02 {

namespace {

void reconstroi(const Banco& banco, const QString& bimReferencia)
{
    Transacao t(banco);
    banco.executa(ComTabelasAnexo01(QStringLiteral("DELETE FROM {despfunc} WHERE {periodo} = ?")),
                  {bimReferencia});
    // One pass over the period's rows: the budget type is part of the group, and
    // the groups come out ordered by it first, as the rows of type 1 were always
    // written before those of type 2. A line without a modality belongs to neither.
    // The period is one for all the rows the WHERE takes: it needs no sorting.
    const TabelaAnexo& despesa = Descricao01::Despesa();
    const TabelaAnexo& funcao = Descricao02::Despesa();
    // The expenditure's keys behind Annex 02's (source, institution, programme,
    // activity, function, subfunction) and its amounts but the additional credits.
    static const QList<int> chaves = {5, 6, 9, 10, 7, 8};
    static const QList<int> valores = {0, 2, 3, 4, 5, 6, 7, 8};
    const QString modalidade = Identificador(despesa.chaves.at(2));
    QStringList grupo{QStringLiteral("Tipo")};
    for (int k : chaves)
        grupo << Identificador(despesa.chaves.at(k));
    QStringList lidas = grupo.mid(1);
    lidas.prepend(Identificador(despesa.periodo));
    lidas << QStringLiteral("CASE WHEN %1 = '91' THEN ? ELSE ? END AS Tipo").arg(modalidade);
    for (const QString& v : despesa.nomes(valores))
        lidas << QStringLiteral("SUM(%1)").arg(Identificador(v));
    const QStringList escritas = QStringList{funcao.periodo} + funcao.chaves + funcao.nomes();
    banco.executa(
        ComTabelasAnexo01(
            QStringLiteral("INSERT INTO {despfunc} (%1) SELECT %2 FROM {despesa} WHERE %3 = ? "
                           "AND %4 IS NOT NULL GROUP BY %5 ORDER BY %5"))
            .arg(escritas.join(QStringLiteral(", ")), lidas.join(QStringLiteral(", ")),
                 Identificador(despesa.periodo), modalidade, grupo.join(QStringLiteral(", "))),
        {QStringLiteral("2"), QStringLiteral("1"), bimReferencia});
    t.confirma();
}

} // namespace

void Reconstroi(const Banco& banco, const Bimestre& periodo)
{
    reconstroi(banco, periodo.chave());
}

QString Visao(const QString& esfera)
{
    return esfera == QLatin1String("M") ? QStringLiteral("viewAnexo02Municipal")
                                        : QStringLiteral("viewAnexo02Estadual");
}

QString Consulta(const QString& esfera)
{
    // The views keep Annex 02's names, with the captions of its codes beside them.
    const TabelaAnexo& t = Descricao02::Despesa();
    const auto k = [&t](int i) { return Identificador(t.chaves.at(i)); };
    QStringList valores;
    for (const QString& v : t.nomes())
        valores << QStringLiteral("COALESCE(%1, 0)").arg(Identificador(v));
    return QStringLiteral("SELECT %1, fonteDescricao, %2, nome, %3, ProgramaDesc, %4, ProjetoDesc, "
                          "ClassFuncional, "
                          "descricao, %5, %6 FROM %7 WHERE %8 = ?")
        .arg(k(0), k(1), k(2), k(3), k(6), valores.join(QStringLiteral(", ")),
             Identificador(Visao(esfera)), Identificador(t.periodo));
}

} // namespace Anexo02

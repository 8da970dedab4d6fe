// Annex 39 of the generic import: one public-private partnership expense of the
// open period a line, numbered within the period. The net-current-revenue row
// the window keeps (id 0) is not the file's: a replace empties the expenses
// only. The whole file is stored or nothing of it.
#include "Importacoes.h"

#include "annexes/statements/descricao/DescricaoAnexo39.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

namespace {

QString CondicaoDespesas()
{
    const TabelaAnexo& t = Descricao39::Despesas();
    return Identificador(t.campo()) + QStringLiteral(" <> ") +
           QString::number(Descricao39::IdReceita);
}

} // namespace

ImportadorAnexo ImportadorGenerico39(const Sessao& sessao)
{
    const TabelaAnexo& t = Descricao39::Despesas();
    ImportadorAnexo i = BaseGenerica(39, {t.nome});
    i.apagadas.first().condicao = CondicaoDespesas();
    i.movimento = i.apagadas.first();
    i.layout = [](QChar) {
        const TabelaAnexo& d = Descricao39::Despesas();
        // A year's value is in reais, without implied decimals.
        Layout l{Bruto(d.coluna(Descricao39::IndiceDescricao), 3, 255)};
        for (CampoLayout c : Valores(258, d.nomes(Descricao39::IndiceAno(0)))) {
            c.forma = FormaCampo::Reais;
            l.append(c);
        }
        return l;
    };
    i.critica = Aceita;
    // The run works on the body and period of the window that opened it.
    i.grava = [banco = sessao.banco, bim = sessao.periodo](const CamposLinha& c, QChar,
                                                           ContextoLinha&) {
        const TabelaAnexo& d = Descricao39::Despesas();
        // The period's largest number plus one; 1 for a period without expenses.
        const qint64 id =
            banco
                .escalar(
                    QStringLiteral("SELECT MAX(1, COALESCE(MAX(%1), 0) + 1) FROM %2 WHERE %3 = ?")
                        .arg(Identificador(d.campo()), Identificador(d.nome),
                             Identificador(d.periodo)),
                    {bim.chave()})
                .toLongLong();
        const QString descricao = d.coluna(Descricao39::IndiceDescricao);
        Colunas colunas{{d.campo(), id}, {descricao, c.value(descricao)}};
        for (const QString& ano : d.nomes(Descricao39::IndiceAno(0)))
            colunas.append({ano, QVariant::fromValue(ValorEmReais(c.value(ano)))});
        InsereDoPeriodo(banco, bim, d.nome, colunas);
    };
    return i;
}

// Annexes 29 to 33, 35 and 36 of the generic import: the goal statements on
// fixed lines, one row per line number (columns 3-4) with its amounts from
// column 40 on, in the table's order; Annex 35's free rows. The whole file is
// stored or nothing of it.
#include "ImportaGenericoComum.h"

#include "annexes/descricoes/DescricoesMetas.h"
#include "platform/Banco.h"
#include "shell/Estado.h"

namespace {

ImportadorAnexo ImportadorMetas(int anexo, const TabelaAnexo& t)
{
    ImportadorAnexo i = BaseGenerica(anexo, {t.nome});
    i.layout = [&t](QChar) { return Layout{Bruto(QStringLiteral("Campo"), 3, 2)} + Valores(40, t.nomes()); };
    i.critica = Aceita;
    i.grava = [&t](const CamposLinha& c, QChar, ContextoLinha&) {
        // A repeated line overwrites the earlier one.
        GravaPorChave(t.nome, {{t.campo(), NumeroRegra(c.value(QStringLiteral("Campo")))}},
                      ValoresRegra(c, t.nomes()));
    };
    return i;
}

} // namespace

ImportadorAnexo ImportadorGenerico29()
{
    return ImportadorMetas(29, Descricao29::Tabela());
}

ImportadorAnexo ImportadorGenerico30()
{
    return ImportadorMetas(30, Descricao30::Tabela());
}

ImportadorAnexo ImportadorGenerico31()
{
    return ImportadorMetas(31, Descricao31::Tabela());
}

ImportadorAnexo ImportadorGenerico32()
{
    return ImportadorMetas(32, Descricao32::Tabela());
}

ImportadorAnexo ImportadorGenerico33()
{
    return ImportadorMetas(33, Descricao33::Tabela());
}

ImportadorAnexo ImportadorGenerico36()
{
    return ImportadorMetas(36, Descricao36::Tabela());
}

ImportadorAnexo ImportadorGenerico35()
{
    const TabelaAnexo& t = Descricao35::Tabela();
    ImportadorAnexo i = BaseGenerica(35, {t.nome});
    // The texts, then the forecasts from the last year back, then the compensation.
    static const QStringList textos{t.coluna(2), t.coluna(0), t.coluna(1)};
    static const QStringList valores{t.coluna(5), t.coluna(4), t.coluna(3), t.coluna(6)};
    i.layout = [](QChar) {
        return Layout{Bruto(textos[0], 3, 50), Bruto(textos[1], 53, 50), Bruto(textos[2], 103, 50)} +
               Valores(153, valores);
    };
    i.critica = Aceita;
    i.grava = [&t](const CamposLinha& c, QChar, ContextoLinha&) {
        // Numbered as the window numbers its rows: the largest of the whole table plus one.
        const qint64 id = Estado()
                              .BancoOrgao
                              .escalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
                                           .arg(Identificador(t.campo()), Identificador(t.nome)))
                              .toLongLong();
        Colunas colunas{{t.campo(), id}};
        for (const QString& n : textos)
            colunas.append({n, c.value(n).trimmed()});
        InsereDoPeriodo(t.nome, colunas + ValoresRegra(c, valores));
    };
    return i;
}

// Annexes 29 to 33 and 36 of the generic import: the goal statements on fixed lines,
// one row per line number (columns 3-4) with its amounts from column 40 on, in
// the table's order. The whole file is stored or nothing of it.
#include "ImportaGenericoComum.h"

#include "annexes/descricoes/DescricoesMetas.h"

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

/*
 * Gathers the tables and line catalogues of the annexes into two flat lists, so that a reader can
 * walk them without knowing each description's namespace. Both functions build their list anew at
 * each call, but the entries are addresses of objects that the descriptions own.
 */
#include "Descricoes.h"

#include "DescricaoAnexo03.h"
#include "DescricaoAnexo04.h"
#include "DescricaoAnexo06.h"
#include "DescricaoAnexo11.h"
#include "DescricaoAnexo12.h"
#include "DescricaoAnexos15e16.h"
#include "DescricoesDemonstrativos.h"

QList<const TabelaAnexo*> TabelasDescritas()
{
    // An annex with several tables gives one entry for each: Annex 12 has its movement and the
    // controls 6, 7 and 8.
    return {&Descricao03::Tabela(),   &Descricao04::Receita(),   &Descricao04::Despesa(),
            &Descricao05::Tabela(),   &Descricao06::Tabela(),    &Descricao07::Tabela(),
            &Descricao08::Tabela(),   &Descricao09::Tabela(),    &Descricao10::Tabela(),
            &Descricao11::Movimento(), &Descricao12::Movimento(), &Descricao12::Controle(6),
            &Descricao12::Controle(7), &Descricao12::Controle(8), &Descricao15::Movimento(),
            &Descricao15::Entes(),     &Descricao16::Tabela()};
}

QList<const CatalogoAnexo*> CatalogosDescritos()
{
    // Shorter than the table list: Annexes 7 and 9 have a table above but no catalogue here.
    return {&Descricao03::Catalogo(),          &Descricao04::Catalogo(),
            &Descricao05::Catalogo(),          &Descricao06::Catalogo(),
            &Descricao08::Catalogo(),          &Descricao10::Catalogo(),
            &Descricao11::CatalogoEstadual(),  &Descricao11::CatalogoMunicipal(),
            &Descricao11::CatalogoMunicipalOutros(), &Descricao12::Catalogo(false),
            &Descricao12::Catalogo(true),          &Descricao15::Catalogo(),
            &Descricao16::Catalogo()};
}

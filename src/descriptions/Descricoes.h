#pragma once

#include "Descricao.h"
#include "ItemMenu.h"
#include "RelatoriosAnexos.h"

#include <QList>
#include <QMap>
#include <QVector>

// A column of an annex row that names a person of the register: its table, the
// condition on the rows the person check asks of ("t." the row's alias; empty:
// every row) and the caption that check gives it.
struct ColunaPessoaAnexo
{
    QString tabela;
    QString coluna;
    QString condicao{};
    QString rotulo{};
};

// What the annex folders' descriptions give the rest of the program. Each folder
// of src/annexes that has a descricao/ folder writes its part in its
// descricao/Registro.cpp (`RegistraDescricoes_<folder>`); the build lists the
// folders, so no list here names an annex.
struct RegistroDescricoes
{
    QList<const TabelaAnexo*> tabelas;
    QList<const CatalogoAnexo*> catalogos;
    // The table whose rows of a period say that an annex has data in it.
    QMap<int, const TabelaAnexo*> tabelaDoAnexo;
    // In the person check's order: by `ordem` (the annex's number), then as given.
    struct Pessoa
    {
        int ordem;
        ColunaPessoaAnexo coluna;
    };
    QList<Pessoa> pessoas;
    // The annex's items of the three menus (any order: the menus sort them).
    QVector<TabelaAnexos::Item> itensMenu;
    // The annex's keys of the reports window (listed by annex, then as given).
    QList<RelatorioAnexo> relatorios;

    void adicionaTabelas(std::initializer_list<const TabelaAnexo*> t) { tabelas.append(t); }
    void adicionaCatalogos(std::initializer_list<const CatalogoAnexo*> c) { catalogos.append(c); }
};

// Every folder's part, gathered once.
const RegistroDescricoes& DescricoesRegistradas();

// Every table and line catalogue the annex descriptions hold: what a reader
// that walks all annexes (a schema check, a listing) goes through.
QList<const TabelaAnexo*> TabelasDescritas();
QList<const CatalogoAnexo*> CatalogosDescritos();
// The period column of the described table of that name (case ignored); empty
// for a table no description holds or one without period.
QString PeriodoDaTabela(const QString& tabela);

// The table whose rows of a period say that an annex has data in it (Annex 01:
// its expenditure; Annex 14: its commitments); null for an annex not described.
const TabelaAnexo* TabelaDoAnexo(int anexo);

// The keys of the reports window, by annex and then as each folder gave them.
const QList<RelatorioAnexo>& RelatoriosAnexos();

// The person columns, in the person check's order.
const QList<ColunaPessoaAnexo>& ColunasPessoa();

#pragma once

#include "Descricao.h"
#include "ItemMenu.h"
#include "RelatoriosAnexos.h"

#include <QList>
#include <QMap>
#include <QVector>

class Bimestre;

class Banco;

// A column that names a person of the register: its table, the condition on the
// rows the person check asks of ("t." the row's alias; empty: every row) and the
// caption that check gives it (empty: the check does not ask of it). Every such
// column of the body database is given, so that neither clean-up of the register
// removes a person a row still names.
struct ColunaPessoaAnexo
{
    QString tabela;
    QString coluna;
    QString condicao{};
    QString rotulo{};
    // The court's links, which the register's re-import makes again from the
    // court's data: its clean-up does not keep their persons.
    bool refeitaNaReimportacao = false;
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
    // How the due flags of the open bimester and the due-annexes list take an
    // annex that is not as most are, by its number. An annex not here is due in
    // the bimesters tabMenu gives it for the body's kind of menu, listed as
    // "Obrigatório", and has data when its table (`tabelaDoAnexo`) holds rows
    // whose period column is the period's key ("201603").
    struct RegraBimestre
    {
        // Whether it is due in the period for the body of that data
        // folder, whatever tabMenu says.
        bool (*devido)(const Bimestre& bimReferencia, const QString& pastaDados) = nullptr;
        bool seOcorreu = false; // due only if it occurred in the period
        bool listado = true;    // false: sent by another system, never listed
        // The column of its table that names the period and the period as that
        // column writes it, when it is not the period column with the key.
        QString colunaPeriodo{};
        QString (*periodo)(const Bimestre& bimReferencia) = nullptr;
    };
    QMap<int, RegraBimestre> regrasBimestre;
    // The help page of each annex, by its number: what the changes tutorial
    // opens for it ("Mais informações"); an annex not here has none.
    QMap<int, int> contextosAjuda;
    // The annex's keys of the reports window (listed by annex, then as given).
    QList<RelatorioAnexo> relatorios;
    // What a body of an earlier version holds that the updater carries elsewhere:
    // the columns ("table.column", without case) whose values it moves before it
    // drops them. A restore brings them into the new database for that upgrade.
    // The tables a version after the first added: a body of the first layout
    // lacks them and the updater makes them; every other table of this version
    // every body database has.
    struct Evolucao
    {
        QStringList colunasLevadas;
        QStringList tabelasAcrescentadas;
    };
    Evolucao evolucao;
    // The tables a new exercise may take from the previous year's body, in the
    // order they are read.
    QList<const TabelaAnexo*> tabelasDoAnoAnterior;
    // The start of the names of the register annexes' tables ("tabAnexo14"): the
    // submission file takes their rows of every period, those of tables an older
    // version left included.
    QStringList prefixosRegistro;
    // The annex rows that name a source of funds, a project or a budget unit of
    // the open period: such a code is not removed while a row uses it, and the
    // submission moves a row left on another period's source to the open one's.
    enum class Classe { Fonte, Projeto, Unidade };
    struct UsoClassificacao
    {
        Classe classe;
        const TabelaAnexo* tabela;
        QString coluna;
    };
    QList<UsoClassificacao> usosClassificacao;
    // The code tables the generic code lookup may list: the table, its period column
    // when it is kept per period (empty: every row), and the ranges of codes an
    // opening may ask for by name, each a condition on the table's rows.
    struct TabelaConsulta
    {
        QString tabela;
        QString periodo{};
        QMap<QString, QString> faixas{};
    };
    QList<TabelaConsulta> tabelasConsulta;
    // What the start-up's refresh from the court's API runs on the body database
    // between the Annex 38 data and the Annex 42 data (the court's links that no
    // longer name a person of the register go first, so the fetch makes them again).
    QList<void (*)(const Banco& banco)> antesDaSincronizacaoAnexo42;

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

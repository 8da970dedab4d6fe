/*
 * Brings the separate annex descriptions together for code that works across annexes. The two list
 * functions return the addresses of the static descriptions; PeriodoDaTabela() turns the table
 * list into an index by name, so a table left out of that list has no period there.
 * ColunasPessoa() and TabelaDoAnexo() are written out on their own, and a new annex has to be
 * added to them separately.
 */
#include "Descricoes.h"

#include "DescricaoAnexo01.h"
#include "DescricaoAnexo03.h"
#include "DescricaoAnexo04.h"
#include "DescricaoAnexo06.h"
#include "DescricaoAnexo11.h"
#include "DescricaoAnexo12.h"
#include "DescricaoAnexo13.h"
#include "DescricaoAnexo14.h"
#include "DescricaoAnexo21.h"
#include "DescricaoAnexo24.h"
#include "DescricaoAnexo25.h"
#include "DescricaoAnexo26.h"
#include "DescricaoAnexo27.h"
#include "DescricaoAnexo28.h"
#include "DescricaoAnexo38.h"
#include "DescricaoAnexo39.h"
#include "DescricaoAnexo42.h"
#include "DescricaoAnexos15e16.h"
#include "DescricoesAnexos17a19.h"
#include "DescricoesAnexos20e22.h"
#include "DescricoesDemonstrativos.h"
#include "DescricoesMetas.h"

#include <QHash>

QList<const TabelaAnexo*> TabelasDescritas()
{
    // Only TabelaAnexo objects can stand here. The retentions and lookups of Annex 14 are bare
    // names and so are not listed, while its six levels are entered one by one.
    return {&Descricao01::Receita(),   &Descricao01::Despesa(),   &Descricao02::Despesa(),
            &Descricao03::Tabela(),   &Descricao04::Receita(),   &Descricao04::Despesa(),
            &Descricao05::Tabela(),   &Descricao06::Tabela(),    &Descricao07::Tabela(),
            &Descricao08::Tabela(),   &Descricao09::Tabela(),    &Descricao10::Tabela(),
            &Descricao11::Movimento(), &Descricao12::Movimento(), &Descricao12::Controle(6),
            &Descricao12::Controle(7), &Descricao12::Controle(8),
            &Descricao13::Contratos(), &Descricao13::Aditivos(),
            &Descricao14::Tabela(Descricao14::Nivel::Empenho),
            &Descricao14::Tabela(Descricao14::Nivel::Liquidacao),
            &Descricao14::Tabela(Descricao14::Nivel::Pagamento),
            &Descricao14::Tabela(Descricao14::Nivel::AnulacaoEmpenho),
            &Descricao14::Tabela(Descricao14::Nivel::AnulacaoLiquidacao),
            &Descricao14::Tabela(Descricao14::Nivel::AnulacaoPagamento),
            &Descricao27::Tabela(Descricao27::Cadastro::Cargo),
            &Descricao27::Tabela(Descricao27::Cadastro::Lotacao),
            &Descricao27::Tabela(Descricao27::Cadastro::NivelFuncional),
            &Descricao27::Pessoal(),
            &Descricao27::Folha(),
            &Descricao17::Tabela(),
            &Descricao18::Tabela(),
            &Descricao19::Tabela(),
            &Descricao24::Tabela(),
            &Descricao20::Saldos(), &Descricao20::Relatorio(), &Descricao22::Tabela(),
            &Descricao29::Tabela(),   &Descricao30::Tabela(),    &Descricao31::Tabela(),
            &Descricao32::Tabela(),   &Descricao33::Tabela(),    &Descricao36::Tabela(),
            &Descricao34::Tabela(),   &Descricao34::Projecao(),
            &Descricao35::Tabela(),   &Descricao37::Tabela(),
            &Descricao21::Tabela(Descricao21::Nivel::Convenio),
            &Descricao21::Tabela(Descricao21::Nivel::Aditivo),
            &Descricao21::Tabela(Descricao21::Nivel::Execucao),
            &Descricao25::Tabela(Descricao25::Nivel::Concessao),
            &Descricao25::Tabela(Descricao25::Nivel::Prestacao),
            &Descricao26::Conta(),
            &Descricao26::Responsavel(),
            &Descricao15::Movimento(), &Descricao15::Entes(), &Descricao16::Tabela(),

            &Descricao28::Aquisicoes(), &Descricao28::Locacoes(), &Descricao28::Cessoes(),
            &Descricao28::Veiculos(), &Descricao38::Tabela(), &Descricao38::Recibos(),
            &Descricao39::Despesas(), &Descricao39::Saldos(),
            &Descricao42::Unidades(), &Descricao42::Responsaveis(), &Descricao42::Gestores()};
}

QString PeriodoDaTabela(const QString& tabela)
{
    // Filled once, at the first call, from the whole table list; what it holds does not change
    // afterwards.
    static const QHash<QString, QString> periodos = [] {
        QHash<QString, QString> r;
        // Names go in as small letters and are sought the same way, so "TABANEXO14MOVIMENTO" finds
        // tabAnexo14Movimento and gives bimestre_referencia. Were two descriptions to share a
        // name, the later in the list would win.
        for (const TabelaAnexo* t : TabelasDescritas())
            r.insert(t->nome.toLower(), t->periodo);
        return r;
    }();
    // An unknown name gives an empty text, the same answer as a table described without a period,
    // so the caller cannot tell the two apart.
    return periodos.value(tabela.toLower());
}

QList<const CatalogoAnexo*> CatalogosDescritos()
{
    // Annex 12 enters twice, once for each value of its flag, and Annex 11 three times, once for
    // each of its catalogues.
    return {&Descricao03::Catalogo(),          &Descricao04::Catalogo(),
            &Descricao05::Catalogo(),          &Descricao06::Catalogo(),
            &Descricao08::Catalogo(),          &Descricao10::Catalogo(),
            &Descricao11::CatalogoEstadual(),  &Descricao11::CatalogoMunicipal(),
            &Descricao11::CatalogoMunicipalOutros(), &Descricao12::Catalogo(false),
            &Descricao12::Catalogo(true), &Descricao17::Catalogo(),
            &Descricao18::Catalogo(),          &Descricao22::Catalogo(),
            &Descricao29::Catalogo(),
            &Descricao30::Catalogo(),          &Descricao31::Catalogo(),
            &Descricao32::Catalogo(),          &Descricao33::Catalogo(),
            &Descricao36::Catalogo(),          &Descricao34::Catalogo(),
            &Descricao15::Catalogo(),
            &Descricao16::Catalogo(),          &Descricao39::Catalogo()};
}

const QList<ColunaPessoaAnexo>& ColunasPessoa()
{
    // The order of the appends is the order in which the person check goes through the columns, so
    // a new entry belongs at its annex's place and not simply at the end.
    static const QList<ColunaPessoaAnexo> c = [] {
        // Columns are taken by position, through the enum's number. The comparison is strict: a
        // contract that begins on 2016-08-08 is left out and one of 2016-08-09 is in. A start that
        // SQLite's date() cannot read gives NULL, which also leaves the row out.
        const TabelaAnexo& contratos = Descricao13::Contratos();
        // Contracts began naming their person on 2016-08-08.
        QList<ColunaPessoaAnexo> r{
            {contratos.nome, contratos.coluna(int(Descricao13::Contrato::Pessoa)),
             QStringLiteral("date(t.%1) > '2016-08-08'").arg(contratos.coluna(int(Descricao13::Contrato::Inicio))),
             QStringLiteral("Anexo 13 Contratos; ")}};
        // Annex 14 keeps its own list of person columns with their conditions and captions; only
        // the level has to be turned into its table's name here.
        for (const Descricao14::ColunaPessoa& p : Descricao14::ColunasPessoa())
            r.append({Descricao14::Tabela(p.nivel).nome, p.coluna, p.condicao, p.rotulo});
        // The empty condition takes in every row. The person is the column at position 0, so a
        // column put before it in that description would be checked in its place.
        r.append({Descricao15::Entes().nome, Descricao15::Entes().coluna(0), {},
                  QStringLiteral("Anexo 15 Consórcio Público (Pessoa Relacionada); ")});
        r.append({Descricao26::Responsavel().nome, Descricao26::Responsavel().coluna(0), {},
                  QStringLiteral("Anexo 26 Contas Bancárias (Pessoa Responsável); ")});
        return r;
    }();
    return c;
}

const TabelaAnexo* TabelaDoAnexo(int anexo)
{
    // One table stands for the whole annex: the revenue for Annex 4, the movement for Annexes 11
    // and 12, whatever their other tables hold.
    switch (anexo) {
    case 1: return &Descricao01::Despesa();
    case 2: return &Descricao02::Despesa();
    case 3: return &Descricao03::Tabela();
    case 4: return &Descricao04::Receita();
    case 5: return &Descricao05::Tabela();
    case 6: return &Descricao06::Tabela();
    case 7: return &Descricao07::Tabela();
    case 8: return &Descricao08::Tabela();
    case 9: return &Descricao09::Tabela();
    case 10: return &Descricao10::Tabela();
    case 11: return &Descricao11::Movimento();
    case 12: return &Descricao12::Movimento();
    case 14: return &Descricao14::Tabela(Descricao14::Nivel::Empenho);
    case 24: return &Descricao24::Tabela();
    // Reached also by annexes whose tables are in the list above, such as 13, 15 and 38, so a
    // caller must test for null before using the result.
    default: return nullptr;
    }
}

/*
 * Builds the importer of annex 38, which cuts each line of type '1' into fixed-width fields and
 * inserts them as one row of the described table.
 */
#include "Importacoes.h"

#include "annexes/kestal/descricao/DescricaoAnexo38.h"

ImportadorAnexo ImportadorGenerico38(const Sessao&)
{
    const TabelaAnexo& t = Descricao38::Tabela();
    ImportadorAnexo i = BaseGenerica(38, {t.nome});
    // One line a row: the nine texts at their widths, then the amount in
    // hundredths, as the other expense files carry theirs.
    i.layout = [](QChar tipo) {
        if (tipo != u'1') return Layout();
        const TabelaAnexo& d = Descricao38::Tabela();
        static const int tamanhos[] = {100, 100, 2, 3, 100, 100, 100, 10, 100, 14};
        Layout l;
        int inicio = 2;
        // Widths pair with the table's columns by index, and fields follow without gaps: the first
        // takes positions 2 to 101, the second starts at 102, the amount takes 617 to 630.
        for (int c = 0; c < int(std::size(tamanhos)); ++c) {
            l.append(CampoLayout{d.coluna(c), inicio, tamanhos[c]});
            inicio += tamanhos[c];
        }
        l.last().forma = FormaCampo::Valor;
        return l;
    };
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        const TabelaAnexo& d = Descricao38::Tabela();
        Colunas v;
        // Stops before the last column, the amount, which is converted by ValorRegra below.
        for (int n = 0; n + 1 < int(d.colunas.size()); ++n)
            v.append({d.coluna(n), c.value(d.coluna(n))});
        const QString valor = d.colunas.last().nome;
        v.append({valor, QVariant::fromValue(ValorRegra(c.value(valor)))});
        InsereDoPeriodo(*contexto.execucao, d.nome, v);
    };
    return i;
}

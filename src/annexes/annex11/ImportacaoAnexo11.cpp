// Annex 11 of the generic import: education spending, one row of the period per line.
#include "Importacoes.h"

#include "annexes/annex11/descricao/DescricaoAnexo11.h"
#include "shell/DadosOrgao.h"

ImportadorAnexo ImportadorGenerico11(const Sessao&)
{
    ImportadorAnexo i =
        // The file's order of the columns.
        PorLinha(11, Descricao11::Movimento(), 3, 3,
                 Descricao11::Movimento().nomes({0, 1, 2, 6, 3, 4, 5, 7}));
    i.janelaAposSucesso = [](const Sessao& s) {
        return RetornaEsfera(s) == u"E" ? QStringLiteral("frmAnexo11_Gov")
                                        : QStringLiteral("frmAnexo11_mun");
    };
    return i;
}

#include "DescricaoAnexo13.h"
#include "descriptions/Descricoes.h"
#include "platform/Banco.h"

using namespace Qt::StringLiterals;
using namespace TabelaAnexos;

void RegistraDescricoes_annex13(RegistroDescricoes& r)
{
    r.adicionaTabelas({&Descricao13::Contratos(), &Descricao13::Aditivos()});
    r.tabelaDoAnexo.insert(13, &Descricao13::Contratos());
    r.contextosAjuda.insert(13, 10013);
    r.regrasBimestre[13].seOcorreu = true;
    const TabelaAnexo& contratos = Descricao13::Contratos();
    // Contracts began naming their person on 2016-08-08.
    r.pessoas.append({13,
                      {contratos.nome, contratos.coluna(int(Descricao13::Contrato::Pessoa)),
                       QStringLiteral("date(t.%1) > '2016-08-08'")
                           .arg(contratos.coluna(int(Descricao13::Contrato::Inicio))),
                       QStringLiteral("Anexo 13 Contratos; ")}});
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    r.itensMenu += {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 12, .legenda = u"Anexo 13 - Dem. de Contratos Administrativos e de Aditamentos Celebrados..."_s, .anexo = 13, .acao = Acao::Janela, .alvo = u"frmAnexo13"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 12, .legenda = u"Anexo 13 - Dem. de Contratos Administrativos e de Aditamentos Celebrados..."_s, .anexo = 13, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 13"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 13, .legenda = u"Anexo 13 - Dem. de Contratos Administrativos e de Aditamentos Celebrados..."_s, .anexo = 13, .acao = Acao::ImportacaoGenerica, .alvo = u"Dem. de Contratos Administrativos e de Aditamentos Celebrados"_s, .permissoes = {u"P06"_s}},
    };
    // clang-format on
    r.relatorios += {RelatorioDeModelo(13, u"Anexo 13"_s, u"Anexo13c.rpt"_s)};
    // A register: its rows of every period go into the submission file.
    r.prefixosRegistro << u"tabAnexo13"_s;
    // The legal bases of a contract ("13A") and of an amendment ("13B").
    const QString codigo = Identificador(Descricao13::CodigoBaseLegal());
    r.tabelasConsulta.append({Descricao13::TabelaBaseLegal(),
                              {},
                              {{u"13A"_s, u"(%1 <= '55' OR %1 = '76')"_s.arg(codigo)},
                               {u"13B"_s, codigo + u" >= '56'"_s}}});
}

#include "TabelaAnexos.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace TabelaAnexos {

const QVector<Item>& Itens()
{
    // Captions are the menus' own, byte for byte: the three menus do not always
    // word an annex alike.
    // clang-format off
    static const QVector<Item> itens = {
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 0, .legenda = u"Anexo 01 - &Balanço Orçamentário"_s, .anexo = 1, .acao = Acao::Submenu, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G1"_s, .indice = 0, .legenda = u"&Fontes de Recursos"_s, .anexo = 1, .pai = u"G(0)"_s, .acao = Acao::Janela, .alvo = u"frmCadFontes"_s, .modo = Modo::Separada, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G1"_s, .indice = 1, .legenda = u"&Receita"_s, .anexo = 1, .pai = u"G(0)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo1R"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G1"_s, .indice = 2, .legenda = u"Classificação Institucional - Informações do Anexo 42"_s, .anexo = 1, .pai = u"G(0)"_s, .acao = Acao::Janela, .alvo = u"frmCadInstitucional"_s, .modo = Modo::Separada, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G1"_s, .indice = 3, .legenda = u"Cadastrar Programa e Projeto/Ação/Operações Especiais"_s, .anexo = 1, .pai = u"G(0)"_s, .acao = Acao::Janela, .alvo = u"FrmClassProgramatica"_s, .modo = Modo::Separada, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G1"_s, .indice = 4, .legenda = u"&Despesa"_s, .anexo = 1, .pai = u"G(0)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo1D"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 1, .legenda = u"Anexo 02 - Dem. da Execução das Despesas por &Função/Subfunção..."_s, .anexo = 2, .acao = Acao::Janela, .alvo = u"frmAnexo02"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 2, .legenda = u"Anexo 03 - Dem. da Receita Corrente &Liquida..."_s, .anexo = 3, .acao = Acao::Janela, .alvo = u"frmAnexo03"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 3, .legenda = u"Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores..."_s, .anexo = 4, .acao = Acao::Janela, .alvo = u"frmAnexo04"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 4, .legenda = u"Anexo 05 - Dem. do Resultado &Nominal..."_s, .anexo = 5, .acao = Acao::Janela, .alvo = u"frmAnexo05"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 5, .legenda = u"Anexo 06 - Dem. do Resultado &Primário..."_s, .anexo = 6, .acao = Acao::Janela, .alvo = u"frmAnexo06"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 6, .legenda = u"Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão..."_s, .anexo = 7, .acao = Acao::Janela, .alvo = u"frmAnexo07"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 7, .legenda = u"Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital..."_s, .anexo = 8, .acao = Acao::Janela, .alvo = u"frmAnexo08"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 8, .legenda = u"Anexo 09 - Dem. da Pro&jeção Atuarial do Regime próprio de Prev. Social..."_s, .anexo = 9, .acao = Acao::Janela, .alvo = u"frmAnexo09"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 9, .legenda = u"Anexo 10 - Dem. da Rec. de Alie&n. de Ativos e Aplic. dos Recursos..."_s, .anexo = 10, .acao = Acao::Janela, .alvo = u"frmAnexo10"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 10, .legenda = u"Anexo 11 - Demonstrativo das Receitas e Despesas com Manutenção e Desenvolvimento do Ensino – MDE..."_s, .anexo = 11, .acao = Acao::Janela, .alvo = u"frmAnexo11_mun"_s, .permissoes = {u"P03"_s}, .variante = Variante::EsferaEstadual, .alvoVariante = u"frmAnexo11_Gov"_s, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 11, .legenda = u"Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com &Saúde..."_s, .anexo = 12, .acao = Acao::Janela, .alvo = u"frmAnexo12"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 12, .legenda = u"Anexo 13 - Dem. de Contratos Administrativos e de Aditamentos Celebrados..."_s, .anexo = 13, .acao = Acao::Janela, .alvo = u"frmAnexo13"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 13, .legenda = u"Anexo 14 - &Rel de Empenhos Executados/Anulados e de Pagamentos..."_s, .anexo = 14, .acao = Acao::Janela, .alvo = u"frmAnexo14"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 14, .legenda = u"Anexo 15 - Dem. da Despesa com &Pessoal..."_s, .anexo = 15, .acao = Acao::Janela, .alvo = u"frmAnexo15"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 15, .legenda = u"Anexo 16 - Dem. da Dívida Consolidada Líquida..."_s, .anexo = 16, .acao = Acao::Janela, .alvo = u"frmAnexo16"_s, .permissoes = {u"P03"_s}, .variante = Variante::MenuSimplificado, .alvoVariante = u"frmAnexo16mn"_s, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 16, .legenda = u"Anexo 17 - Dem. das Garantias e Contra-Garantias de Valores..."_s, .anexo = 17, .acao = Acao::Janela, .alvo = u"frmAnexo17"_s, .permissoes = {u"P03"_s}, .variante = Variante::MenuSimplificado, .alvoVariante = u"frmAnexo17mn"_s, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 17, .legenda = u"Anexo 18 - Dem. das O&perações de Crédito..."_s, .anexo = 18, .acao = Acao::Janela, .alvo = u"frmAnexo18"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 18, .legenda = u"Anexo 19 - Dem. da Disponibilidade de Cai&xa e dos Restos a Pagar"_s, .anexo = 19, .acao = Acao::Janela, .alvo = u"frmAnexo19"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 19, .legenda = u"Anexo 20 - Relatório Resumido da Execução Orçamentária..."_s, .anexo = 20, .acao = Acao::Janela, .alvo = u"frmAnexo22a"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 20, .legenda = u"Anexo 21 - Relação de Transf. &Voluntárias de Recursos a Terceiros ..."_s, .anexo = 21, .acao = Acao::Janela, .alvo = u"frmAnexo21"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 21, .legenda = u"Anexo 22 - Relatório de Gestão Fiscal - Demonstrativo dos &Limites..."_s, .anexo = 22, .acao = Acao::Janela, .alvo = u"frmAnexo22b"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 23, .legenda = u"Anexo 23 - Relação dos Projetos em Execução ou a Executar..."_s, .anexo = 23, .acao = Acao::Kestal, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 24, .legenda = u"Anexo 24 - Despesas do Poder &Legislativo..."_s, .anexo = 24, .acao = Acao::Janela, .alvo = u"frmAnexo24"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 25, .legenda = u"Anexo 25 - &Relação de Concessões/Prestação de Contas Suprimento de Fundos..."_s, .anexo = 25, .acao = Acao::Janela, .alvo = u"frmAnexo25"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 26, .legenda = u"Anexo 26 - Cadastro de Contas Correntes..."_s, .anexo = 26, .acao = Acao::Janela, .alvo = u"frmAnexo26"_s, .modo = Modo::Separada, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 27, .legenda = u"Anexo 27 - Informações do FUNDEB"_s, .anexo = 27, .acao = Acao::Submenu, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 0, .legenda = u"Cad. de Pessoal do Magistério (60%) ..."_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo27Pessoal"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 1, .legenda = u"Folha do Bimestre ..."_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo27"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 2, .legenda = u"-"_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Separador},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 3, .legenda = u"Cadastro de Cargos ..."_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo27Cargo"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 4, .legenda = u"Cadastro de Lotação ..."_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo27Lotacao"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G26"_s, .indice = 5, .legenda = u"Cadastro de Nível Funcional ..."_s, .anexo = 27, .pai = u"G(27)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo27NivelFuncional"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 28, .legenda = u"Anexo 28 - Relação de Veículos Automotores"_s, .anexo = 28, .acao = Acao::Janela, .alvo = u"frmAnexo28"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 29, .legenda = u"Anexos de Metas Fiscais "_s, .anexo = 29, .acao = Acao::Submenu, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 0, .legenda = u"Anexo 29 - Metas Anuais..."_s, .anexo = 29, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo29"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 1, .legenda = u"Anexo 30 - Avaliação do Cumprimento das Metas Fiscais do Exercício Anterior..."_s, .anexo = 30, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo30"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 2, .legenda = u"Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios Anteriores..."_s, .anexo = 31, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo31"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 3, .legenda = u"Anexo 32 - Evolução do Patrimônio Líquido..."_s, .anexo = 32, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo32"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 4, .legenda = u"Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos..."_s, .anexo = 33, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo33"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 5, .legenda = u"Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores Públicos..."_s, .anexo = 34, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo34"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 6, .legenda = u"Anexo 35 - Estimativa e Compensação da Renúncia de Receita..."_s, .anexo = 35, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo35"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 7, .legenda = u"Anexo 36 - Margem de Expansão das Despesas Obrigatórias de Caráter Continuado..."_s, .anexo = 36, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo36"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"g29"_s, .indice = 8, .legenda = u"Anexo 37 - Demonstrativo de Riscos Fiscais e Providências..."_s, .anexo = 37, .pai = u"G(29)"_s, .acao = Acao::Janela, .alvo = u"frmAnexo37"_s, .permissoes = {u"P03"_s}},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 30, .legenda = u"Anexo 38 - Licitações/Dispensas/Inexigibilidades/SRP"_s, .anexo = 38, .acao = Acao::Kestal, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 31, .legenda = u"Anexo 39 - Demonstrativo das Parcerias Público Privadas"_s, .anexo = 39, .acao = Acao::Janela, .alvo = u"frmAnexo39"_s, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 32, .legenda = u"Anexo 40 - Situação do Controle Interno"_s, .anexo = 40, .acao = Acao::Kestal, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 33, .legenda = u"Anexo 41 - Precatório - Regime Especial de Pagamentos"_s, .anexo = 41, .acao = Acao::Kestal, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 34, .legenda = u"Anexo 42 - Unidades Administrativas - Estrutura/Dirigentes"_s, .anexo = 42, .acao = Acao::Kestal, .permissoes = {u"P03"_s}, .releOrgao = true},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 35, .legenda = u"-"_s, .acao = Acao::Separador},
        {.menu = Menu::Entrada, .matriz = u"G"_s, .indice = 36, .legenda = u"Gerar Arquivo para o &ZEL..."_s, .acao = Acao::Janela, .alvo = u"frmGerarDisquete"_s, .modo = Modo::Modal, .permissoes = {u"P03"_s, u"P04"_s}, .releOrgao = true},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 0, .legenda = u"Anexo 01 - &Balanço Orçamentário"_s, .anexo = 1, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R1"_s, .indice = 0, .legenda = u"&Receita..."_s, .anexo = 1, .pai = u"R(0)"_s, .acao = Acao::Janela, .alvo = u"frmRelAnexo1R"_s, .modo = Modo::Separada, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R1"_s, .indice = 1, .legenda = u"&Despesa..."_s, .anexo = 1, .pai = u"R(0)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 01 (Despesa)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 1, .legenda = u"Anexo 02 - Dem. da Execução das Despesas por &Função/Subfunção..."_s, .anexo = 2, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 02"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 2, .legenda = u"Anexo 03 - Dem. da Receita Corr. &Liq..."_s, .anexo = 3, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 03"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 3, .legenda = u"Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores..."_s, .anexo = 4, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 04"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 4, .legenda = u"Anexo 05 - Dem. do Resultado Nominal"_s, .anexo = 5, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 05"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 5, .legenda = u"Anexo 06 - Dem. do Resultado &Primário..."_s, .anexo = 6, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 06"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 6, .legenda = u"Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão..."_s, .anexo = 7, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 07"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 7, .legenda = u"Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital..."_s, .anexo = 8, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 08"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 8, .legenda = u"Anexo 09 - Dem. da Pro&jeção Atuarial do Regime próprio de Prev. Social..."_s, .anexo = 9, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 09"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 9, .legenda = u"Anexo 10 - Dem. da Rec. de Alie&n. de Ativos e Aplic. dos Recursos..."_s, .anexo = 10, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 10"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 10, .legenda = u"Anexo 11 - Dem. das Receitas e Despesas c/ MD&E..."_s, .anexo = 11, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 11"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 11, .legenda = u"Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com &Saúde..."_s, .anexo = 12, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 12"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 12, .legenda = u"Anexo 13 - Dem. de Contratos Administrativos e de Aditamentos Celebrados..."_s, .anexo = 13, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 13"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 13, .legenda = u"Anexo 14 - &Rel de Empenhos Executados/Anulados e de Pagamentos..."_s, .anexo = 14, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 0, .legenda = u"&Empenhos..."_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Empenhos)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 1, .legenda = u"&Liquidações..."_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Liquidações)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 2, .legenda = u"&Pagamentos..."_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Pagamentos)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 3, .legenda = u"&Anulações..."_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Anulações de Empenho)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 4, .legenda = u"&Anulações de Liquidações"_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Anulações de Liquidações)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R14"_s, .indice = 5, .legenda = u"&Anulações de Pagamentos"_s, .anexo = 14, .pai = u"R(13)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 14 (Anulações de Pagamentos)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 14, .legenda = u"Anexo 15 - Demonstrativo da Despesa com &Pessoal..."_s, .anexo = 15, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 15"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 15, .legenda = u"Anexo 16 - Dem. da Dívida Consolidada Líquida"_s, .anexo = 16, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 16"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 16, .legenda = u"Anexo 17 - Dem. das Garantias e Contra-Garantias de Valores..."_s, .anexo = 17, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 17"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 17, .legenda = u"Anexo 18 - Dem. das O&perações de Crédito..."_s, .anexo = 18, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 18"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 18, .legenda = u"Anexo 19 - Dem. da Disponibilidade de Cai&xa..."_s, .anexo = 19, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 19"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 19, .legenda = u"Anexo 20 - Relatório Resumido da Execução Orçamentária..."_s, .anexo = 20, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 20"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 20, .legenda = u"Anexo 21 - Relação de Transf. &Voluntárias de Recursos a Terceiros"_s, .anexo = 21, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R21"_s, .indice = 0, .legenda = u"Relação de &Convênios Firmados..."_s, .anexo = 21, .pai = u"R(20)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 21 (Convênios Firmados)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R21"_s, .indice = 1, .legenda = u"Relação de &Aditivos..."_s, .anexo = 21, .pai = u"R(20)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 21 (Aditivos)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R21"_s, .indice = 2, .legenda = u"Relação de &Execução/Prestação de Contas"_s, .anexo = 21, .pai = u"R(20)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 21 (Execução)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 21, .legenda = u"Anexo 22 - Relatório de Gestão Fiscal - Demonstrativo dos &Limites..."_s, .anexo = 22, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 22"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 23, .legenda = u"Anexo 23 - Projetos em Execução ou a Executar..."_s, .anexo = 23, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r23"_s, .indice = 0, .legenda = u"Obra"_s, .anexo = 23, .pai = u"R(23)"_s, .acao = Acao::Kestal23},
        {.menu = Menu::Relatorio, .matriz = u"r23"_s, .indice = 1, .legenda = u"Obra,Contratos e Acompanhamentos"_s, .anexo = 23, .pai = u"R(23)"_s, .acao = Acao::Kestal23},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 24, .legenda = u"Anexo 24 - Despesas do Poder &Legislativo..."_s, .anexo = 24, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 24"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 25, .legenda = u"Anexo 25 - &Relação de Concessões/Prestação de Contas Suprimento de Fundos"_s, .anexo = 25, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r20"_s, .indice = 0, .legenda = u"Relação dos &Suprimentos de Fundos..."_s, .anexo = 25, .pai = u"R(25)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 25 (Suprimento de Fundos)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r20"_s, .indice = 1, .legenda = u"&Prestação de Contas..."_s, .anexo = 25, .pai = u"R(25)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 25 (Prestação de Contas)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 26, .legenda = u"Anexo 26 - Cadastro de Contas Correntes..."_s, .anexo = 26, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 26"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 27, .legenda = u"Anexo 27 - Informações do FUNDEB..."_s, .anexo = 27, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 27"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 28, .legenda = u"Anexo 28 - Relação de &Veículos Automotores"_s, .anexo = 28, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R28"_s, .indice = 0, .legenda = u"Aquisição de Veículos"_s, .anexo = 28, .pai = u"R(28)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 28(Aquisição)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R28"_s, .indice = 1, .legenda = u"Cessão de Veículos"_s, .anexo = 28, .pai = u"R(28)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 28(Cessão)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R28"_s, .indice = 2, .legenda = u"Locação de Veículos"_s, .anexo = 28, .pai = u"R(28)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 28(Locação)"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 29, .legenda = u"Anexos de Metas Fiscais"_s, .anexo = 29, .acao = Acao::Submenu, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 1, .legenda = u"Anexo 29 - Metas Anuais..."_s, .anexo = 29, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 29"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 2, .legenda = u"Anexo 30 - Avaliação do Cumprimento das Metas Fiscais do Exercício Anterior..."_s, .anexo = 30, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 30"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 3, .legenda = u"Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios Anteriores..."_s, .anexo = 31, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 31"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 4, .legenda = u"Anexo 32 - Evolução do Patrimônio Líquido..."_s, .anexo = 32, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 32"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 5, .legenda = u"Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos..."_s, .anexo = 33, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 33"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 6, .legenda = u"Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores Públicos..."_s, .anexo = 34, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 34"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 7, .legenda = u"Anexo 35 - Estimativa e Compensação da Renúncia de Receita..."_s, .anexo = 35, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 35"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 8, .legenda = u"Anexo 36 - Margem de Expansão das Despesas Obrigatórias de Caráter Continuado..."_s, .anexo = 36, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 36"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"r29"_s, .indice = 9, .legenda = u"Anexo 37 - Demonstrativo de Riscos Fiscais e Providências..."_s, .anexo = 37, .pai = u"R(29)"_s, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 37"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 30, .legenda = u"Anexo 38 - Licitacões/Dispensas/Inexigibilidades"_s, .anexo = 38, .acao = Acao::NaoDisponivel, .permissoes = {u"P05"_s}, .ativo = false},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 31, .legenda = u"Anexo 39 - Demostrativo das Parcerias Publico Pivadas..."_s, .anexo = 39, .acao = Acao::Relatorio, .alvo = u"Relatório - Anexo 39"_s, .permissoes = {u"P05"_s}},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 32, .legenda = u"Anexo 40 - Comissão de Controle Interno..."_s, .anexo = 40, .acao = Acao::NaoDisponivel, .permissoes = {u"P05"_s}, .ativo = false},
        {.menu = Menu::Relatorio, .matriz = u"R"_s, .indice = 33, .legenda = u"Anexo 42 - Unidades Administrativas - Estrutura/Dirigentes"_s, .anexo = 42, .acao = Acao::NaoDisponivel, .permissoes = {u"P05"_s}, .ativo = false},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 1, .legenda = u"Anexo 01 - &Relatório da Execução Orçamentária"_s, .anexo = 1, .acao = Acao::Submenu, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"I1"_s, .indice = 0, .legenda = u"&Receita..."_s, .anexo = 1, .pai = u"i(1)"_s, .acao = Acao::Janela, .alvo = u"frmImpAnexo1R"_s, .modo = Modo::Modal, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"I1"_s, .indice = 1, .legenda = u"&Despesa..."_s, .anexo = 1, .pai = u"i(1)"_s, .acao = Acao::Janela, .alvo = u"frmImpAnexo1D"_s, .modo = Modo::Modal, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 3, .legenda = u"Anexo 03 - Demonstrativo da Receita Corrente Líquida..."_s, .anexo = 3, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 03 - Dem. da Receita Corrente Liquida"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 4, .legenda = u"Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores..."_s, .anexo = 4, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 5, .legenda = u"Anexo 05 - Dem. do Resultado Nominal..."_s, .anexo = 5, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 05 - Dem. do Resultado Nominal"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 6, .legenda = u"Anexo 06 - Dem. do Resultado Primário..."_s, .anexo = 6, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 06 - Dem. do Resultado Primário"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 7, .legenda = u"Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão..."_s, .anexo = 7, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 8, .legenda = u"Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital..."_s, .anexo = 8, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 9, .legenda = u"Anexo 09 - Dem. da Projeção Atuarial do Regime própio de Prev.Social..."_s, .anexo = 9, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 09 - Dem. da Projeção Atuarial do Regime próprio de Prev. Social"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 10, .legenda = u"Anexo 10 - Dem. da Rec. de Alie&n. de Ativos e Aplic. dos Recursos..."_s, .anexo = 10, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 10  - Dem. da Rec. de Alien. de Ativos e Aplic. dos Recursos"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 11, .legenda = u"Anexo 11 - Dem. das Receitas e Despesas c/ MDE..."_s, .anexo = 11, .acao = Acao::ImportacaoGenerica, .alvo = u"Anexo 11 - Dem. das Receitas e Despesas c/ MDE"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 12, .legenda = u"Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com Saúde..."_s, .anexo = 12, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 13, .legenda = u"Anexo 13 - Dem. de Contratos Administrativos e de Aditamentos Celebrados..."_s, .anexo = 13, .acao = Acao::ImportacaoGenerica, .alvo = u"Dem. de Contratos Administrativos e de Aditamentos Celebrados"_s, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 14, .legenda = u"Anexo 14 - &Empenhos e Notas de Pagamento..."_s, .anexo = 14, .acao = Acao::ImportacaoAnexo14, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 15, .legenda = u"Anexo 15 - Dem. da Despesa com Pessoal..."_s, .anexo = 15, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 16, .legenda = u"Anexo 16 - Dem. da Dívida Consolidade Líquida..."_s, .anexo = 16, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 17, .legenda = u"Anexo 17 - Dem. das Garantias e Contra-Garantias de Valores..."_s, .anexo = 17, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 18, .legenda = u"Anexo 18 - Dem. das Operações de Crédito..."_s, .anexo = 18, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 19, .legenda = u"Anexo 19 - Dem. da Disponibilidade de Caixa..."_s, .anexo = 19, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 21, .legenda = u"Anexo 21 - Relação de Transf.Voluntárias de Recursos a Terceiros..."_s, .anexo = 21, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 23, .legenda = u"Anexo 23 - Relação dos Projetos em Execução ou a Executar..."_s, .anexo = 23, .acao = Acao::Kestal23, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 24, .legenda = u"Anexo 24 - Despesas do Poder Legislativo..."_s, .anexo = 24, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 25, .legenda = u"Anexo 25 - &Suprimento de Fundos..."_s, .anexo = 25, .acao = Acao::Janela, .alvo = u"frmImpAnexo25"_s, .modo = Modo::Modal, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 26, .legenda = u"Anexo 26 - Cadastro de Contas Correntes..."_s, .anexo = 26, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 27, .legenda = u"Anexo 27 - &Informações do FUNDEB..."_s, .anexo = 27, .acao = Acao::Janela, .alvo = u"frmImpAnexo27Pessoal"_s, .modo = Modo::Modal, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 28, .legenda = u"Anexo 28 - Relação de Veículos Automotores..."_s, .anexo = 28, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 29, .legenda = u"Anexo 29 - Metas Anuais..."_s, .anexo = 29, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 30, .legenda = u"Anexo 30 - Avaliação do Cumprimento das Metas Fiscais do Exercício Anterior..."_s, .anexo = 30, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 31, .legenda = u"Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios Anteriores..."_s, .anexo = 31, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 32, .legenda = u"Anexo 32 - Evolução do Patrimônio Líquido"_s, .anexo = 32, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 33, .legenda = u"Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos..."_s, .anexo = 33, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 34, .legenda = u"Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos Servidores Públicos..."_s, .anexo = 34, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 35, .legenda = u"Anexo 35 - Estimativa e Compensação da Renúncia da Receita..."_s, .anexo = 35, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 36, .legenda = u"Anexo 36 - Margem da Espansão das Despesas Obrigatórias de Caráter Continuado..."_s, .anexo = 36, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 37, .legenda = u"Anexo 37 - Demonstrativos de Riscos Fiscais e Providências..."_s, .anexo = 37, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 38, .legenda = u"Anexo 38 - Licitacões/Dispensas/Inexigibilidades/SRP"_s, .anexo = 38, .acao = Acao::NaoDisponivel, .permissoes = {u"P06"_s}, .ativo = false},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 39, .legenda = u"Anexo 39 -  Demonstrativo das Parcerias Público Privadas..."_s, .anexo = 39, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 40, .legenda = u"Anexo 40 - Situação do Controle Interno"_s, .anexo = 40, .acao = Acao::Nada, .permissoes = {u"P06"_s}, .ativo = false},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 41, .legenda = u"Anexo 41 - Precatórios - Regime Especial de Pagamentos"_s, .anexo = 41, .acao = Acao::NaoDisponivel, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 42, .legenda = u"Cadastro de Pessoa ..."_s, .acao = Acao::ImportacaoGenerica, .permissoes = {u"P06"_s}},
        {.menu = Menu::Importacao, .matriz = u"i"_s, .indice = 97, .legenda = u"&Layouts de Importação..."_s, .acao = Acao::Layouts, .permissoes = {u"P06"_s}},
    };
    // clang-format on
    return itens;
}

const Item* Procura(const QString& matriz, int indice)
{
    static const QHash<QString, const Item*> porNome = [] {
        QHash<QString, const Item*> h;
        for (const Item& i : Itens())
            h.insert(i.nome(), &i);
        return h;
    }();
    return porNome.value(Item::NomeItem(matriz, indice), nullptr);
}

QVector<const Item*> ItensDoAnexo(int anexo, Menu menu)
{
    QVector<const Item*> r;
    for (const Item& i : Itens())
        if (i.anexo == anexo && i.menu == menu) r << &i;
    return r;
}

QString JanelaDoItem(const Item& item, const QString& esfera, const QVariant& tipoMenu)
{
    switch (item.variante) {
    case Variante::Nenhuma:
        break;
    case Variante::EsferaEstadual:
        if (esfera == QLatin1String("E")) return item.alvoVariante;
        break;
    case Variante::MenuSimplificado: {
        const QString t = tipoMenu.toString();
        const bool plena = tipoMenu.isNull() || t == QLatin1String("A") || t == QLatin1String("F");
        if (!plena) return item.alvoVariante;
        break;
    }
    }
    return item.alvo;
}

} // namespace TabelaAnexos

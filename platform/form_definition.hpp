// SPDX-FileCopyrightText: 2026 The Pascua developers
// SPDX-License-Identifier: MIT
// A form definition describes a window and its controls as data: which controls it holds, where
// they sit, how they look and which of the form's methods each event calls. Loading one creates
// the controls, stores each in its field of the form and connects the handlers.
#pragma once

#include <span>
#include <variant>

#include "platform/controls.hpp"
#include "platform/forms.hpp"

namespace platform {

template <class Form>
using THandler = void (Form::*)(TObject* sender);

// The form's field that receives the control; its type decides the control's class.
template <class Form>
using ControlField = std::variant<TLabel * Form::*, TListBox * Form::*, TEdit * Form::*,
                                  TBitBtn * Form::*, TMonthCalendar * Form::*>;

template <class Form>
struct ControlDefinition {
  ControlField<Form> Field;
  ControlProperties Properties;
  THandler<Form> OnClick = nullptr;  // lists and buttons
};

template <class Form>
struct FormDefinition {
  FormProperties Properties;
  THandler<Form> OnActivate = nullptr;
  std::span<const ControlDefinition<Form>> Controls;  // in the order they are created
};

namespace detail {

template <class Form>
TNotifyEvent Bind(Form& form, THandler<Form> handler) {
  if (handler == nullptr) return {};
  return [&form, handler](TObject* sender) { (form.*handler)(sender); };
}

}  // namespace detail

template <class Form>
void LoadForm(Form& form, const FormDefinition<Form>& definition) {
  form.ApplyProperties(definition.Properties);
  form.OnActivate = detail::Bind(form, definition.OnActivate);
  for (const ControlDefinition<Form>& control : definition.Controls) {
    std::visit(
        [&](auto field) {
          using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*field)>>;
          Control* created = form.template AddControl<Control>(control.Properties);
          form.*field = created;
          if constexpr (requires { created->OnClick; }) {
            created->OnClick = detail::Bind(form, control.OnClick);
          }
        },
        control.Field);
  }
  form.FinishLoading();
}

}  // namespace platform

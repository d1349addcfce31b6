// The map pages' script: draws the country from /map/korea.json under the pins, labels and phone that the
// page lists in its element #drawing. The server laid those out for the first view in units of a square as
// wide as the map; a label keeps its distance from its pin in screen pixels at every zoom. It starts once the
// page has its layout, and follows the map's size when that changes.
window.addEventListener('load', () => {
  'use strict';
  const drawing = JSON.parse(document.getElementById('drawing').textContent);
  const language = document.documentElement.lang;
  const element = document.getElementById('map');
  const unit = Math.min(element.clientWidth, element.clientHeight) / 320;
  element.style.setProperty('--unit', unit + 'px');

  const bounds = L.latLngBounds(drawing.bounds);
  const map = L.map(element, {
    zoomSnap: 0,
    zoomDelta: 1,
    maxZoom: 17,
    maxBounds: bounds,
    maxBoundsViscosity: 1,
    keyboard: false,
    attributionControl: false,
  });
  // Beyond the data there is nothing to see, so the map never shows less than it.
  const filled = map.getBoundsZoom(bounds, true);
  map.setMinZoom(filled);
  map.setView(drawing.centre, Math.max(filled, Math.log2(drawing.unitsPerPixel * unit)), {animate: false});
  new ResizeObserver(() => map.invalidateSize({animate: false})).observe(element);
  L.control.scale({imperial: false, maxWidth: 100 * unit}).addTo(map);
  L.control.attribution({prefix: false}).addAttribution('Natural Earth').addTo(map);
  const panes = {country: 350, names: 450, phone: 590, pins: 600, labels: 650};
  for (const [pane, zIndex] of Object.entries(panes)) map.createPane(pane).style.zIndex = zIndex;

  const escaped = text => {
    const span = document.createElement('span');
    span.textContent = text;
    return span.innerHTML;
  };
  const marker = (at, html, pane) =>
    L.marker(at, {
      icon: L.divIcon({className: '', html: html, iconSize: [0, 0]}),
      pane: pane,
      interactive: false,
      keyboard: false,
    }).addTo(map);
  const labelHtml = (item, text) =>
    '<span class=label style="left: ' + (item.label[0] - item.pin[0]) * unit + 'px; top: ' +
    (item.label[1] - item.pin[1]) * unit + 'px">' + escaped(text) + '</span>';

  // A province's name shows once the province is about as wide as the name, whole, where it covers no pin,
  // label, control or name shown before it.
  const roomForName = 0.75;
  const nameProvinces = names => {
    const shown = names.map(feature => {
      const [lon, lat] = feature.geometry.coordinates;
      const html = '<span class=province>' + escaped(feature.properties[language]) + '</span>';
      const metres = Math.sqrt(feature.properties.km2) * 1000;
      return {name: marker([lat, lon], html, 'names'), lat: lat, metres: metres};
    });
    const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const inside = (a, b) => a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom;
    const fit = () => {
      const view = element.getBoundingClientRect();
      const taken = [...element.querySelectorAll('.pin, .phone, .label, .leaflet-control')].map(item =>
        item.getBoundingClientRect(),
      );
      const pixels = Math.pow(2, map.getZoom() + 8);
      for (const {name, lat, metres} of shown) {
        const text = name.getElement().firstChild;
        const metresPerPixel = (40075016.686 * Math.cos((lat * Math.PI) / 180)) / pixels;
        const box = text.getBoundingClientRect();
        const wideEnough = metres / metresPerPixel >= roomForName * box.width;
        const fits = wideEnough && inside(box, view) && !taken.some(other => overlap(box, other));
        text.style.visibility = fits ? 'visible' : 'hidden';
        if (fits) taken.push(box);
      }
    };
    map.on('zoomend moveend', fit);
    fit();
  };

  const looks = {
    land: {stroke: false, fillColor: '#f4f1ea', fillOpacity: 1},
    coast: {color: '#8fb6c9', weight: 1},
    provinces: {color: '#aa9f88', weight: 1, dashArray: '3 3'},
    borders: {color: '#7d7160', weight: 2, dashArray: '8 4'},
  };
  fetch('/map/korea.json')
    .then(answer => answer.json())
    .then(country => {
      const isName = feature => feature.properties.layer === 'names';
      L.geoJSON(country, {
        pane: 'country',
        interactive: false,
        style: feature => looks[feature.properties.layer],
        filter: feature => !isName(feature),
      }).addTo(map);
      nameProvinces(country.features.filter(isName));
    });

  if (drawing.route && drawing.places.length > 1) {
    L.polyline(
      drawing.places.map(place => place.at),
      {color: '#FF5A39', weight: 2 * unit, dashArray: 5 * unit + ' ' + 4 * unit, interactive: false},
    ).addTo(map);
  }

  const phone = drawing.phone;
  if (phone) {
    const phoneDot = marker(phone.at, '<span class=phone></span>', 'phone');
    const label = marker(phone.at, labelHtml(phone, phone.text), 'labels');
    let shown = '';
    // A phone out of view waits at the edge, in its direction, clear of the controls, with the distance.
    const follow = () => {
      const view = element.getBoundingClientRect();
      const where = map.latLngToContainerPoint(phone.at);
      const dot = 6 * unit;
      const seen = L.bounds(L.point(dot, dot), L.point(view.width - dot, view.height - dot));
      const controls = [...element.querySelectorAll('.leaflet-control-zoom, .leaflet-bottom')];
      const [buttons, ...bottom] = controls.map(control => control.getBoundingClientRect());
      const margin = 20 * unit;
      const room = L.bounds(
        L.point(buttons.right - view.left + margin, margin),
        L.point(view.width - margin, Math.min(...bottom.map(box => box.top)) - view.top - margin),
      );
      const middle = room.getCenter();
      const off = where.subtract(middle);
      const half = room.getSize().divideBy(2);
      const beyond = Math.max(Math.abs(off.x) / half.x, Math.abs(off.y) / half.y);
      const excess = seen.contains(where) ? 0 : beyond;
      const at = excess > 1 ? map.containerPointToLatLng(middle.add(off.divideBy(excess))) : phone.at;
      phoneDot.setLatLng(at);
      label.setLatLng(at);
      const text = excess > 1 ? phone.text : phone.name;
      if (text !== shown) {
        label.setIcon(L.divIcon({className: '', html: labelHtml(phone, text), iconSize: [0, 0]}));
        shown = text;
      }
    };
    map.on('move zoom resize', follow);
    follow();
  }

  drawing.places.forEach((place, index) => {
    marker(place.at, '<span class=pin>' + (index + 1) + '</span>', 'pins');
    marker(place.at, labelHtml(place, place.text), 'labels');
  });
});
